#pragma once

// Marks the component a tooltip attaches to (the editor's content area): the tooltip
// looks for it among a control's ancestors.
class MVTooltipParent
{
public:
    virtual ~MVTooltipParent() = default;
};
