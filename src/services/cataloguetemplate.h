#pragma once

#include "model/templatedata.h"

struct Frame;

// The editor's record of a catalogue template, whose pictures are the cloud's template assets.
[[nodiscard]] TemplateData catalogueTemplateData(const Frame& frame);
