#pragma once

/// The stage on which a contest's prize is handed over, with its host, chest and script.
void BuildCompetitionsScene();
