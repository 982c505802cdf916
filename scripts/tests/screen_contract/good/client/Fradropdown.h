#pragma once
#include <QWidget>

class TDropdownFrame : public QWidget
{
public:
    // Owns: the list it shows, made for it alone.
    ~TDropdownFrame() override { delete FList; }
};
