#pragma once

#include "engine/core/Event.h"

#include <functional>

namespace engine {
class RecycledList;
}

namespace orvex {

// A listener of a list provider's events: the clicked row's index, or the
// number of rows now in the list.
using ListProviderEventHandler = std::function<void(int index)>;
using ListProviderEvent = engine::Event<int>;

// The data source of a scrolling menu list (songs, packs, rooms): it owns the
// rows, tells its recycled scroll list how many there are, and reports clicks
// and completed loads. Cells call OnItemClicked with their row index.
//
// IsListInitialized says a load has run since the flag was last cleared. Its
// setter only ever clears it, whatever it is given: callers use it to make the
// next LoadData rebuild, and must not be able to mark a list loaded that
// never was. Main thread only.
class IProvider {
public:
    virtual ~IProvider() = default;

    virtual engine::RecycledList* TargetScroll() const = 0;
    virtual void SetTargetScroll(engine::RecycledList* value) = 0;
    virtual bool LoadDataOnEnable() const = 0;
    virtual void SetLoadDataOnEnable(bool value) = 0;
    virtual bool IsListInitialized() const = 0;
    virtual void SetIsListInitialized(bool value) = 0;

    // Subscribe with Add, unsubscribe with Remove (by token or by object and method).
    virtual ListProviderEvent& ItemClicked() = 0;
    virtual ListProviderEvent& ItemsLoaded() = 0;

    // (Re)computes the rows, sets the scroll list's row count, refills it and
    // raises ItemsLoaded with the count.
    virtual void LoadData() = 0;
    // Raise the events (nothing happens without listeners).
    virtual void OnItemClicked(int index) = 0;
    virtual void OnItemsLoaded(int total) = 0;
};

}  // namespace orvex
