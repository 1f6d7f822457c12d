#include "settings/serialized_values.h"

#include <QRegularExpression>
#include <QString>

namespace dc {
namespace {

int digit_value(QChar c, int base) {
    const char16_t unit = c.unicode();
    int value = base;
    if (unit >= u'0' && unit <= u'9')
        value = unit - u'0';
    else if (unit >= u'a' && unit <= u'f')
        value = unit - u'a' + 10;
    else if (unit >= u'A' && unit <= u'F')
        value = unit - u'A' + 10;
    return value < base ? value : -1;
}

// The escape's digits from text[i] on, as many as there are, in `base`; `i` is left on
// the last of them. The INI reader keeps the low 16 bits, as here.
QChar escaped_unit(const QString& text, qsizetype& i, int base) {
    char16_t value = 0;
    for (; i < text.size() && digit_value(text[i], base) >= 0; ++i)
        value = static_cast<char16_t>(value * base + digit_value(text[i], base));
    --i;
    return QChar(value);
}

QChar named_escape(QChar c) {
    switch (c.unicode()) {
    case u'a': return QChar(u'\a');
    case u'b': return QChar(u'\b');
    case u'f': return QChar(u'\f');
    case u'n': return QChar(u'\n');
    case u'r': return QChar(u'\r');
    case u't': return QChar(u'\t');
    case u'v': return QChar(u'\v');
    case u'"':
    case u'?':
    case u'\'':
    case u'\\': return c;
    default: return QChar();
    }
}

// The text as the INI reader unescapes values: quotes dropped, backslash escapes decoded,
// any other escaped character left out as the reader leaves it out. Only good for seeing
// what a value would start with.
QString unescaped(const QByteArray& ini) {
    const QString text = QString::fromUtf8(ini);
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"')
            continue;
        if (c != u'\\') {
            plain += c;
            continue;
        }
        if (++i == text.size())
            break;
        const QChar escaped = text[i];
        if (!named_escape(escaped).isNull()) {
            plain += named_escape(escaped);
        } else if (escaped == u'x' && i + 1 < text.size() && digit_value(text[i + 1], 16) >= 0) {
            ++i;
            plain += escaped_unit(text, i, 16);
        } else if (digit_value(escaped, 8) >= 0) {
            plain += escaped_unit(text, i, 8);
        }
    }
    return plain;
}

}  // namespace

bool holds_serialized_values(const QByteArray& ini) {
    // A value starts after "=" or, in a list, after ",".
    static const QRegularExpression serialized(QStringLiteral(R"((?:^|[=,])\s*@(?:Variant|DateTime)\()"),
                                               QRegularExpression::MultilineOption);
    return serialized.match(unescaped(ini)).hasMatch();
}

}  // namespace dc
