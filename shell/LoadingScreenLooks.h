#pragma once

namespace orvex {

// The loading screen's scene for the look "Stock_Style": the progress line and
// the prompt of the mini loading screen, over whichever scene was asked for.
inline constexpr const char* STOCK_LOADING_SCENE = "5.LoadingStock";
inline constexpr const char* STOCK_LOADING_LOOK = "Stock_Style";

// Registers the looks' scenes and offers them as the LoadingScreen.
void RegisterLoadingScreenLooks();

}  // namespace orvex
