#pragma once
// Syntax colouring of the Pascal-like script language on a Qt text editor:
// reserved words bold, comments ({ }, (* *) and //) and strings in colour,
// numbers in colour. Comments and strings may not span lines, except the two
// block comments, which the highlighter follows from line to line.
//
//     new TPascalHighlighter(editor->document());

#include "qumogui_export.h"

#include <QSyntaxHighlighter>

class QUMOGUI_EXPORT TPascalHighlighter : public QSyntaxHighlighter
{
public:
    explicit TPascalHighlighter(QTextDocument* parent);

    // Whether the word is a reserved word of the language (any case).
    static bool IsReservedWord(const QString& word);

protected:
    void highlightBlock(const QString& text) override;
};
