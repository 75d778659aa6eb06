#include "window/start/helptext.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// A line of --help ends before this column, as Qt's do.
constexpr int LineEnd = 79;

// East Asian wide and fullwidth characters: two columns each.
bool wide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF)
        || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF)
        || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F)
        || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// How many columns of a terminal the text takes.
int displayWidth(const QString& text)
{
    int width = 0;
    for (const char32_t c : text.toUcs4())
        width += wide(c) ? 2 : 1;
    return width;
}

// Punctuation a line must not begin with, and what it must not end with.
bool closing(char32_t c)
{
    return QStringView(u"，。、；：？！）》」』】”’").contains(QChar(c)) || c == ',' || c == '.' || c == ';' || c == ':' || c == ')';
}

bool opening(char32_t c)
{
    return QStringView(u"（《「『【“‘").contains(QChar(c)) || c == '(';
}

// The description cut into pieces a line may break between: a word with
// the blank after it, or a single wide character (Chinese writes no blanks).
QStringList pieces(const QString& text)
{
    QStringList found;
    QString piece;
    const QList<uint> characters = text.toUcs4();
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        const char32_t next = i + 1 < characters.size() ? characters[i + 1] : 0;
        piece += QString::fromUcs4(&c, 1);
        const bool blank = c == ' ';
        // A break after a wide character, unless punctuation that belongs to
        // it follows, or it opens a bracket; after a blank, before a word.
        const bool breakable = blank ? next != ' ' : (wide(c) || wide(next)) && next != 0 && !closing(next) && !opening(c) && next != ' ';
        if (breakable) {
            found << piece;
            piece.clear();
        }
    }
    if (!piece.isEmpty())
        found << piece;
    return found;
}

// The description filled into lines no wider than width.
QStringList lines(const QString& text, int width)
{
    QStringList filled;
    QString line;
    for (const QString& piece : pieces(text)) {
        if (!line.isEmpty() && displayWidth((line + piece).trimmed()) > width) {
            filled << line.trimmed();
            line.clear();
        }
        line += piece;
    }
    if (!line.trimmed().isEmpty())
        filled << line.trimmed();
    return filled;
}

QString namesOf(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names())
        names << (name.size() == 1 ? "-" : "--") + name;
    QString said = names.join(", ");
    if (!option.valueName().isEmpty())
        said += " <" + option.valueName() + '>';
    return said;
}

QString padded(const QString& text, int width)
{
    return text + QString(std::max(0, width - displayWidth(text)), ' ');
}

} // namespace

QString helpText(const QString& program, const QString& description, const QList<QCommandLineOption>& options)
{
    QString text = QCoreApplication::translate("QCommandLineParser", "Usage: %1").arg(program) + ' '
                 + QCoreApplication::translate("QCommandLineParser", "[options]") + '\n';
    if (!description.isEmpty())
        text += description + '\n';
    text += '\n' + QCoreApplication::translate("QCommandLineParser", "Options:") + '\n';
    int namesWidth = 0;
    for (const QCommandLineOption& option : options)
        namesWidth = std::max(namesWidth, displayWidth(namesOf(option)));
    // The names, a blank at least, and the description from one column on.
    namesWidth = std::min(namesWidth + 1, 50);
    const QString indent(2, ' ');
    for (const QCommandLineOption& option : options) {
        const QString names = namesOf(option);
        const QStringList described = lines(option.description(), LineEnd - (indent.size() + namesWidth + 1));
        if (displayWidth(names) > namesWidth)
            text += indent + names + '\n';
        for (qsizetype i = 0; i < std::max<qsizetype>(described.size(), 1); ++i) {
            const QString first = i == 0 && displayWidth(names) <= namesWidth ? names : QString();
            text += indent + padded(first, namesWidth) + ' ' + described.value(i) + '\n';
        }
    }
    return text;
}
