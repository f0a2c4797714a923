/*
 * Command line for two jobs on the models: baking the portraits, or drawing a contact sheet into
 * one PNG. Parsing fills local variables, then the resources are opened, and then the chosen job
 * runs on them.
 */
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/storage/resources.h"
#include "models/contact_sheet.h"
#include "models/portraits.h"

namespace {

// The options are bound to the fields of `sheet`, so it must outlive the parsing. A field whose
// option is not given keeps its default.
void AddSheetOptions(CLI::App& command, bake::SheetOptions& sheet) {
    command.add_option("models", sheet.models, "Models or folders under Models/")->required();
    command.add_option("--turn", sheet.turn, "Degrees from facing the viewer toward the right");
    command.add_option("--pitch", sheet.pitch, "The viewer's degrees above the horizon");
    command.add_option("--size", sheet.size, "Of one picture")->check(CLI::Range(16, 2048));
    command.add_option("--columns", sheet.columns, "Pictures in a row")->check(CLI::Range(1, 32));
    command.add_option("--clips", sheet.clips, "Show a row of frames of each");
    command.add_flag("--levels", sheet.levels, "Show each level of detail");
    command.add_flag("--battle", sheet.battle, "Look through the battle's camera");
}

}  // namespace

int main(int argc, char** argv) try {
    std::string assets = ASSETS_FOLDER, output;
    bake::SheetOptions sheetOptions;

    CLI::App app("Checks the models and takes pictures of them");
    // Exactly one, which is why both subcommands can share `output`.
    app.require_subcommand(1);
    app.add_option("--assets", assets, "The folder that holds Models/ and Portraits/")
        ->check(CLI::ExistingDirectory);
    CLI::App& portraits = *app.add_subcommand("portraits", "Check all models; bake the portraits");
    portraits.add_option("folder", output)->required();
    CLI::App& sheet = *app.add_subcommand("sheet", "Draw a contact sheet");
    sheet.add_option("png", output)->required();
    AddSheetOptions(sheet, sheetOptions);
    // Returns from `main` by itself after a bad argument or a request for help.
    CLI11_PARSE(app, argc, argv);

    // Must precede both jobs, since they load models through the resources.
    engine::OpenResources({.root = assets});
    // A subcommand converts to true when it was given on the command line.
    if (portraits) bake::BakePortraits(output);
    if (sheet) engine::WritePng(bake::ContactSheet(sheetOptions), output);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
