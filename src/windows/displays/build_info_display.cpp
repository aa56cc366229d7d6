/*
 * Composes the text once, on injection, from the application version, the project settings and the
 * way the code was compiled.
 */
#include "windows/displays/build_info_display.h"

#include "engine/platform/application.h"

void BuildInfoDisplay::Construct(std::shared_ptr<ProjectConfig> config) {
    std::string info = "App: " + engine::Application::Version() + "\nProtocol: " + config->Version() + "\n";
    if (!config->ProdServer()) info += "<color=\"red\">Development server\n";
    if (config->DebugMenu()) info += "<color=\"red\">Tools\n";
#ifndef __OPTIMIZE__
    // GCC and Clang define __OPTIMIZE__ when optimising, so this line appears only in a build
    // without optimisation.
    info += "<color=\"red\">Debug build\n";
#endif
    _info->SetText(std::move(info));
}
