#pragma once

// How a row of a PMList reports to its list.
class PMListItemDelegate
{
public:
    virtual ~PMListItemDelegate() = default;
    virtual void itemChosen (int id) = 0;
    virtual void itemDeleteRequested (int id) = 0;
};
