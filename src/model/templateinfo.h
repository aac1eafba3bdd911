#pragma once

// The template's rectangle, in the design file's coordinates.
struct TemplateInfo
{
    float templateX = 0;
    float templateY = 0;
    float templateWidth = 0;
    float templateHeight = 0;

    friend bool operator==(const TemplateInfo&, const TemplateInfo&) = default;
};
