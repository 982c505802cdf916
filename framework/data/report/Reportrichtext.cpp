/*
 * Turns RTF into a QTextDocument, and measures and paints HTML through the same document setup.
 * The RTF reader makes one pass over the bytes: text collects first as raw bytes, then as decoded
 * characters, and goes into the document when the formatting, group or paragraph is about to
 * change. A stack of states follows the braces, so character formatting and destinations end with
 * their group, while paragraph format, fonts, colours and code page last across groups. Reading,
 * measuring and painting share one layout resolution and a zero margin, so a height measured for
 * some width also holds when painting at that width.
 */
#include "report/Reportrichtext.h"

#include "report/Preparedreport.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cerrno>
#include <cmath>
#include <iconv.h>

namespace {

// A 96-dpi device for layout, so that one document pixel is one layout unit.
QImage& LayoutDevice()
{
    // Built once and kept for the life of the program, because document layouts hold on to the
    // pointer they are given.
    static QImage image = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        // QImage takes its resolution per metre: 96 / 0.0254 = 3779.5, rounded to 3780.
        const int dotsPerMeter = int(std::lround(96.0 / 0.0254));
        i.setDotsPerMeterX(dotsPerMeter);
        i.setDotsPerMeterY(dotsPerMeter);
        return i;
    }();
    return image;
}

// Bytes of an RTF code page as text; bytes the code page lacks become the
// character of the same number, as the writers' own readers do.
QString DecodeCodePage(const QByteArray& bytes, int codePage)
{
    if (bytes.isEmpty())
        return {};
    const QByteArray name = "CP" + QByteArray::number(codePage);
    // Naming the byte order keeps iconv from putting a byte order mark in front of the text. An
    // unknown code page falls back to 1252.
    iconv_t cd = iconv_open("UTF-16LE", name.constData());
    if (cd == iconv_t(-1))
        cd = iconv_open("UTF-16LE", "CP1252");
    QString out;
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    while (inLeft > 0) {
        char16_t buffer[64];
        char* outPtr = reinterpret_cast<char*>(buffer);
        size_t outLeft = sizeof(buffer);
        // Each round fills at most 64 UTF-16 units. Without a converter it counts as a failure
        // that produced nothing, so every byte takes the fallback below.
        const size_t r = cd == iconv_t(-1) ? size_t(-1) : iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out += QString::fromUtf16(buffer, (reinterpret_cast<char16_t*>(outPtr) - buffer));
        // E2BIG only says that the buffer is full, and the next round goes on where this one
        // stopped. Any other error points at the byte that would not convert: it is taken over by
        // number and stepped past, so the loop always advances.
        if (r == size_t(-1) && (cd == iconv_t(-1) || errno != E2BIG)) {
            out += QChar(static_cast<unsigned char>(*in));
            ++in;
            --inLeft;
        }
    }
    if (cd != iconv_t(-1))
        iconv_close(cd);
    return out;
}

// What a brace group scopes: '{' copies the top state, '}' drops it, and the enclosing group's
// formatting and destination are back in force.
struct TRtfState
{
    QTextCharFormat Char;
    int Font = -1;
    int UnicodeSkip = 1;
    bool Skip = false;       // inside a destination we do not print
    int Destination = 0;     // 1 font table, 2 colour table
};

// Read drives the scan and calls ControlWord for words and AddByte or AddChar for text.
// FStack.last() is the state in force throughout.
class TRtfReader
{
public:
    TRtfReader(const QByteArray& rtf, QTextDocument& document)
        : FRtf(rtf)
        , FDocument(document)
        , FCursor(&document)
    {
    }

    void Read()
    {
        FDocument.clear();
        PrepareDocument();
        FCursor = QTextCursor(&FDocument);
        TRtfState state;
        state.Char.setFontFamilies({Preparedreport::ReportFontFamily(QStringLiteral("Arial"))});
        state.Char.setFontPointSize(12);
        // The base state stays at the bottom, so FStack.last() is valid outside any group too.
        FStack.append(state);
        qsizetype i = 0;
        const qsizetype n = FRtf.size();
        int pendingSkip = 0;
        while (i < n) {
            const char c = FRtf.at(i);
            if (c == '{') {
                // Pending text belongs to the format of the group it was read in, so it goes out
                // before the stack changes.
                FlushText();
                FStack.append(FStack.last());
                ++i;
                continue;
            }
            if (c == '}') {
                FlushText();
                // The last font of a table may lack its semicolon; the closing brace then ends the
                // entry.
                if (FStack.last().Destination == 1)
                    EndFontEntry();
                // A surplus '}' leaves the base state in place.
                if (FStack.size() > 1)
                    FStack.removeLast();
                ++i;
                continue;
            }
            // Raw line ends only wrap the RTF source; breaks in the text come from \par and \line.
            if (c == '\r' || c == '\n') {
                ++i;
                continue;
            }
            if (c != '\\') {
                if (pendingSkip > 0) {
                    --pendingSkip;
                } else {
                    AddByte(c);
                }
                ++i;
                continue;
            }
            // A control word or symbol.
            ++i;
            if (i >= n)
                break;
            const char s = FRtf.at(i);
            if (!std::isalpha(static_cast<unsigned char>(s))) {
                ++i;
                if (s == '\'') {
                    // Two hex digits are needed; when the input ends before that, nothing is
                    // added.
                    const int byte = i + 1 < n ? FRtf.mid(i, 2).toInt(nullptr, 16) : -1;
                    i += 2;
                    if (pendingSkip > 0)
                        --pendingSkip;
                    else if (byte >= 0)
                        AddByte(char(byte));
                } else if (s == '*') {
                    // Marks an optional destination: the rest of this group prints nothing, until
                    // its '}' restores the outer state.
                    FStack.last().Skip = true;
                } else if (s == '~') {
                    AddChar(QChar(0x00A0));
                } else if (s == '_') {
                    AddChar(QChar(0x2011));
                } else if (s == '\\' || s == '{' || s == '}') {
                    if (pendingSkip > 0)
                        --pendingSkip;
                    else
                        AddByte(s);
                }
                continue;
            }
            qsizetype j = i;
            while (j < n && std::isalpha(static_cast<unsigned char>(FRtf.at(j))))
                ++j;
            const QByteArray word = FRtf.mid(i, j - i);
            bool hasParam = false;
            int param = 0;
            qsizetype k = j;
            if (k < n && (FRtf.at(k) == '-' || std::isdigit(static_cast<unsigned char>(FRtf.at(k))))) {
                qsizetype m = k + 1;
                // The sign or first digit plus at most nine more; a number too large for an int
                // reads as 0.
                while (m < n && std::isdigit(static_cast<unsigned char>(FRtf.at(m))) && m - k < 10)
                    ++m;
                param = FRtf.mid(k, m - k).toInt();
                hasParam = true;
                k = m;
            }
            // One space after a control word is its delimiter and not text; a second space is
            // text.
            if (k < n && FRtf.at(k) == ' ')
                ++k;
            i = k;
            if (word == "bin") {
                // Raw binary data follows and may hold braces or backslashes, so it is jumped over
                // unscanned. A negative count must not move the position back.
                i += std::max(0, param);
                continue;
            }
            if (word == "u") {
                FlushText();
                // The parameter is a signed 16-bit number, so units above 32767 are written
                // negative: -3913 + 65536 = 61623, which is U+F0B7.
                if (!FStack.last().Skip && FStack.last().Destination == 0)
                    AddChar(QChar(char16_t(param < 0 ? param + 65536 : param)));
                pendingSkip = FStack.last().UnicodeSkip;
                continue;
            }
            // Any other control word ends the run of fallback characters.
            pendingSkip = 0;
            ControlWord(word, hasParam, param);
        }
        FlushText();
        // The last paragraph need not end in \par, so its format is applied here.
        FCursor.setBlockFormat(FBlock);
        // The writer ends its last paragraph with \par: no empty line after it.
        const QTextBlock last = FDocument.lastBlock();
        // A block's length includes its separator, so 1 means empty. Deleting that separator joins
        // it to the paragraph before.
        if (last.length() <= 1 && FDocument.blockCount() > 1) {
            QTextCursor c(&FDocument);
            c.movePosition(QTextCursor::End);
            c.deletePreviousChar();
        }
    }

private:
    void PrepareDocument() { Reportrichtext::PrepareDocument(FDocument); }

    // Text bytes are collected undecoded, because a character of a multi-byte code page can arrive
    // as several separate \' bytes.
    void AddByte(char c)
    {
        TRtfState& state = FStack.last();
        if (state.Skip)
            return;
        if (state.Destination == 1) {
            if (c == ';')
                EndFontEntry();
            else
                FFontName += QLatin1Char(c);
            return;
        }
        if (state.Destination == 2) {
            // A semicolon closes a colour entry. "\colortbl;\red255\green0\blue0;" gives an
            // invalid colour at 0, standing for the default, and red at 1.
            if (c == ';') {
                FColors.append(FColorSet ? QColor(FRed, FGreen, FBlue) : QColor());
                FRed = FGreen = FBlue = 0;
                FColorSet = false;
            }
            return;
        }
        FBytes.append(c);
    }

    void AddChar(QChar c)
    {
        const TRtfState& state = FStack.last();
        if (state.Skip || state.Destination != 0)
            return;
        // Bytes read earlier must be decoded first, or this character would land in front of them.
        FlushBytes();
        FText += c;
    }

    void FlushBytes()
    {
        if (FBytes.isEmpty())
            return;
        FText += DecodeCodePage(FBytes, FCodePage);
        FBytes.clear();
    }

    // Inserts with the format now on top of the stack, so callers run it before they change that
    // format or the stack.
    void FlushText()
    {
        FlushBytes();
        if (FText.isEmpty())
            return;
        FCursor.insertText(FText, FStack.last().Char);
        FText.clear();
    }

    // Reached from a semicolon, a closing brace or the next \f. The index goes back to -1, so a
    // repeated call for the same entry stores nothing.
    void EndFontEntry()
    {
        if (FFontIndex >= 0) {
            QString name = FFontName.trimmed();
            if (name.endsWith(QLatin1Char(';')))
                name.chop(1);
            if (!name.isEmpty())
                FFonts.insert(FFontIndex, name);
        }
        FFontName.clear();
        FFontIndex = -1;
    }

    // An index missing from the font table leaves the current family as it is.
    void SetFont(int index)
    {
        TRtfState& state = FStack.last();
        state.Font = index;
        const QString name = FFonts.value(index);
        if (!name.isEmpty())
            state.Char.setFontFamilies({Preparedreport::ReportFontFamily(name)});
    }

    void ControlWord(const QByteArray& word, bool hasParam, int param)
    {
        TRtfState& state = FStack.last();
        // Destinations whose content is not body text; the whole group is dropped, nested groups
        // included, since they copy Skip.
        static const QList<QByteArray> skipped = {
            "stylesheet", "info", "pict", "header", "footer", "headerl", "headerr", "headerf", "footerl",
            "footerr", "footerf", "object", "fldinst", "themedata", "colorschememapping", "datastore",
            "latentstyles", "xmlnstbl", "listtable", "listoverridetable", "rsidtbl", "generator", "mmathPr",
            "filetbl", "revtbl", "pgdsctbl", "listtext", "pntext", "footnote", "annotation", "shp", "nonshppict",
        };
        if (word == "fonttbl") {
            FlushText();
            state.Destination = 1;
            return;
        }
        if (word == "colortbl") {
            FlushText();
            state.Destination = 2;
            return;
        }
        if (skipped.contains(word)) {
            FlushText();
            state.Skip = true;
            return;
        }
        if (state.Destination == 1) {
            // Only the number matters here; family and charset words of the entry are ignored.
            if (word == "f") {
                EndFontEntry();
                FFontIndex = param;
            }
            return;
        }
        if (state.Destination == 2) {
            if (word == "red")
                FRed = std::clamp(param, 0, 255);
            else if (word == "green")
                FGreen = std::clamp(param, 0, 255);
            else if (word == "blue")
                FBlue = std::clamp(param, 0, 255);
            // Tells an explicit black, \red0\green0\blue0, from an empty entry, which stays
            // invalid.
            FColorSet = true;
            return;
        }
        if (word == "ansicpg") {
            FCodePage = param;
            return;
        }
        if (word == "uc") {
            state.UnicodeSkip = std::clamp(param, 0, 8);
            return;
        }
        if (state.Skip)
            return;
        // A toggle without a number switches on: \b and \b1 are bold, \b0 is not.
        const bool on = !hasParam || param != 0;
        if (word == "par" || word == "sect") {
            FlushText();
            // Paragraph words may come after the paragraph's text has begun, so the format is
            // applied again when it ends. The new block starts with the same one, as RTF carries
            // it on until \pard.
            FCursor.setBlockFormat(FBlock);
            FCursor.insertBlock(FBlock, state.Char);
        } else if (word == "line") {
            // Breaks the line inside the same paragraph, so no paragraph spacing or indent
            // applies.
            AddChar(QChar::LineSeparator);
        } else if (word == "tab") {
            AddChar(QLatin1Char('\t'));
        } else if (word == "emdash") {
            AddChar(QChar(0x2014));
        } else if (word == "endash") {
            AddChar(QChar(0x2013));
        } else if (word == "bullet") {
            AddChar(QChar(0x2022));
        } else if (word == "lquote") {
            AddChar(QChar(0x2018));
        } else if (word == "rquote") {
            AddChar(QChar(0x2019));
        } else if (word == "ldblquote") {
            AddChar(QChar(0x201C));
        } else if (word == "rdblquote") {
            AddChar(QChar(0x201D));
        } else {
            // Text before this word still has the old formatting and must be inserted before the
            // state changes.
            FlushText();
            // Of the words below, \fs counts in half points: \fs24 is 12 points, and the cap of
            // 2000 gives 1000.
            if (word == "b")
                state.Char.setFontWeight(on ? QFont::Bold : QFont::Normal);
            else if (word == "i")
                state.Char.setFontItalic(on);
            else if (word == "ul")
                state.Char.setFontUnderline(on);
            else if (word == "ulnone")
                state.Char.setFontUnderline(false);
            else if (word == "strike")
                state.Char.setFontStrikeOut(on);
            else if (word == "fs" && param > 0)
                state.Char.setFontPointSize(std::min(param, 2000) / 2.0);
            else if (word == "f")
                SetFont(param);
            else if (word == "deff")
                FDefaultFont = param;
            else if (word == "cf") {
                // Index 0 and unknown or invalid entries print black.
                const QColor color = param > 0 && param < FColors.size() ? FColors.at(param) : QColor();
                state.Char.setForeground(color.isValid() ? color : QColor(Qt::black));
            } else if (word == "plain") {
                const QTextCharFormat plain;
                state.Char = plain;
                state.Char.setFontPointSize(12);
                // Goes back to the \deff font, or to Arial when the font table does not have it.
                state.Char.setFontFamilies({Preparedreport::ReportFontFamily(FFonts.value(FDefaultFont, QStringLiteral("Arial")))});
            } else if (word == "pard") {
                FBlock = QTextBlockFormat();
            } else if (word == "ql")
                FBlock.setAlignment(Qt::AlignLeft);
            else if (word == "qc")
                FBlock.setAlignment(Qt::AlignHCenter);
            else if (word == "qr")
                FBlock.setAlignment(Qt::AlignRight);
            else if (word == "qj")
                FBlock.setAlignment(Qt::AlignJustify);
            else if (word == "li")
                FBlock.setLeftMargin(Twips(param));
            else if (word == "ri")
                FBlock.setRightMargin(Twips(param));
            else if (word == "fi")
                FBlock.setTextIndent(Twips(param));
            else if (word == "sb")
                FBlock.setTopMargin(Twips(param));
            else if (word == "sa")
                FBlock.setBottomMargin(Twips(param));
        }
    }

    // Twentieths of a point in layout units.
    static double Twips(int value) { return std::clamp(value, -100000, 100000) / 20.0 * 96.0 / 72.0; }

    // Held by reference, like the document: both must outlive the reader.
    const QByteArray& FRtf;
    QTextDocument& FDocument;
    QTextCursor FCursor;
    QList<TRtfState> FStack;
    // Format of the current paragraph, margins in layout units: \li720 is 720 / 20 = 36 points, or
    // 48 units.
    QTextBlockFormat FBlock;
    QHash<int, QString> FFonts;
    int FDefaultFont = 0;
    int FFontIndex = -1;
    QString FFontName;
    QList<QColor> FColors;
    int FRed = 0, FGreen = 0, FBlue = 0;
    bool FColorSet = false;
    int FCodePage = 1252;
    // Undecoded bytes, which always come after what FText already holds.
    QByteArray FBytes;
    QString FText;
};

} // namespace

namespace Reportrichtext {

// Replaces whatever the document held.
void ReadRtf(const QByteArray& rtf, QTextDocument& document)
{
    TRtfReader reader(rtf, document);
    reader.Read();
}

// Needed before any layout or measuring; the document keeps a pointer to the shared device.
void PrepareDocument(QTextDocument& document)
{
    document.documentLayout()->setPaintDevice(&LayoutDevice());
    document.setDocumentMargin(0);
    document.setUndoRedoEnabled(false);
}

double DocumentHeight(const QString& html, double width)
{
    QTextDocument doc;
    PrepareDocument(doc);
    doc.setHtml(html);
    // Qt takes a width of -1 as no wrapping at all, so a zero or negative width becomes 1.
    doc.setTextWidth(std::max(1.0, width));
    return doc.size().height();
}

void PaintDocument(QPainter& painter, const QString& html, const QRectF& rect)
{
    QTextDocument doc;
    PrepareDocument(doc);
    doc.setHtml(html);
    doc.setTextWidth(std::max(1.0, rect.width()));
    painter.save();
    painter.translate(rect.topLeft());
    const QRectF clip(0, 0, rect.width(), rect.height());
    // Set after the translation, so it is in the document's own coordinates. It narrows a clip the
    // caller has set, and text taller than the rectangle is cut off.
    painter.setClipRect(clip, Qt::IntersectClip);
    doc.drawContents(&painter, clip);
    painter.restore();
}

} // namespace Reportrichtext
