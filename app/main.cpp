#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv)
{
    CLI::App app{"orvex: the game's runner"};
    bool headless = false;
    app.add_flag("--headless", headless, "Run without a headset, driven by the simulated player");
    CLI11_PARSE(app, argc, argv);
    std::cout << "orvex: nothing to run yet\n";
    return 0;
}
