#pragma once
// A screen of one staff document that a list opens as a snapshot (no
// master to follow): the list hands it the document's ids as parameters and
// then asks it to read its document.

class IDocumentScreen
{
public:
    virtual ~IDocumentScreen() = default;
    // Reads the document of the ids the screen's datasets were given.
    virtual void OpenDocument() = 0;
};
