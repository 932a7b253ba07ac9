// Feeds documents to the SDK's reader of version-check documents, which reads the
// maker's reply as data. It may not throw; what it reads is null or holds only the
// version fields, each of its type.
//
// Input: a flag byte, then either the document's text (flag even) or bytes that each
// pick a piece of such a document (flag odd): names, numbers, texts with escapes,
// punctuation, comments and header lines.
#include "scripthost.h"

#include <QJSValueIterator>
#include <QStringList>

#include <cstdint>

namespace {

const char* const pieces[] = {
    "VersionCheckDialog", "{", "}", ":", ";", "(", ")", "qsTr", "import Daxum 4.0\n", "pragma Singleton\n",
    "latestVersionCodeLinux", "latestVersionCodeIOS", "latestVersionCodeAndroid", "updateUrlLinux", "dialogTitle",
    "dialogText", "hasOwnProperty", "__proto__", "constructor", "12", "-2147483648", "2147483648", "007",
    "\"https://example.org/download\"", "'single'", "\"\\u00e9\\x41\\n\\\"\"", "\"\\", "\"unterminated",
    "// comment\n", "/* block */", "/* open", " ", "\n", "\t", "Item {}", "1.5", "true",
};

QString composed(FuzzedDataProvider& data)
{
    QString text;
    while (data.remaining_bytes() > 0)
        text += QString::fromUtf8(data.PickValueInArray(pieces));
    return text;
}

void checkFields(const QJSValue& fields)
{
    if (fields.isNull())
        return;
    if (!fields.isObject())
        ScriptHost::fail(QStringLiteral("the reader gave neither null nor fields"));
    static const QStringList platforms{"IOS", "Android", "Mac", "Windows", "Linux", "QNX", "EmbeddedLinux"};
    QJSValueIterator member(fields);
    while (member.hasNext()) {
        member.next();
        const QString name = member.name();
        const bool number = name.startsWith(QLatin1String("latestVersionCode"))
                            && platforms.contains(name.mid(int(qstrlen("latestVersionCode"))));
        const bool text = (name.startsWith(QLatin1String("updateUrl"))
                           && platforms.contains(name.mid(int(qstrlen("updateUrl")))))
                          || name == QLatin1String("dialogTitle") || name == QLatin1String("dialogText");
        if (number ? !member.value().isNumber() : !text || !member.value().isString())
            ScriptHost::fail(QStringLiteral("the reader gave the field %1 = %2").arg(name, member.value().toString()));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ScriptHost host;
    static const QJSValue reader = host.import(QStringLiteral(DAXUM_UTILS_DIR "/versioncheckdocument.mjs"));
    if (size < 1)
        return 0;
    FuzzedDataProvider provider(data + 1, size - 1);
    const QString text = data[0] % 2 ? composed(provider)
                                     : QString::fromUtf8(reinterpret_cast<const char*>(data + 1), int(size - 1));
    checkFields(host.call(reader, "readVersionCheckDocument", {text}));
    host.engine().collectGarbage();
    return 0;
}
