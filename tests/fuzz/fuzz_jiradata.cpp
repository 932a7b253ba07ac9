// Feeds generated JSON to the application's JavaScript that reads Jira replies and
// stored values: the row builders, the readers of the replies, the checks of the
// stored values and the issue texts. None may throw; the rows' markup holds the
// server's texts escaped, and links open only for web and mail addresses.
//
// Input: JSON text (starting with '{' or '['), given to every reader as it is; or
// bytes from which a value is made for each reader.
#include "scripthost.h"

#include <QRegularExpression>

#include <cstdint>
#include <functional>

namespace {

struct Modules
{
    ScriptHost host;
    QJSValue updates = host.import(QStringLiteral(WEXA_LOGIC_DIR "/modelupdates.mjs"));
    QJSValue replies = host.import(QStringLiteral(WEXA_LOGIC_DIR "/jirareplies.mjs"));
    QJSValue stored = host.import(QStringLiteral(WEXA_LOGIC_DIR "/storedvalues.mjs"));
    QJSValue richText = host.import(QStringLiteral(WEXA_LOGIC_DIR "/richtext.mjs"));
};

Modules& modules()
{
    static Modules instance;
    return instance;
}

// The markup of a worklog row: the key in bold, a line break, escaped text.
void checkRowMarkup(const QString& description)
{
    static const QRegularExpression allowed(QStringLiteral("<b>|</b>|<br>"));
    QString text = description;
    text.remove(allowed);
    if (text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('>')))
        ScriptHost::fail(QStringLiteral("unescaped markup in a row: %1").arg(description));
}

void checkRow(const QJSValue& row)
{
    const QJSValue description = row.property(QStringLiteral("description"));
    if (!description.isString())
        ScriptHost::fail(QStringLiteral("a row without a description text"));
    checkRowMarkup(description.toString());
}

void checkLink(const QJSValue& link)
{
    const QString address = link.toString();
    if (!link.isString() || !(address.isEmpty() || address.startsWith(QLatin1String("http:"))
                              || address.startsWith(QLatin1String("https:")) || address.startsWith(QLatin1String("mailto:"))))
        ScriptHost::fail(QStringLiteral("a link that may not be opened: %1").arg(address));
}

// A description: only the kept tags, links with an address, pictures of the site
// (resolved against it).
void checkDescription(const QJSValue& html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression kept(QStringLiteral(
        "^<(/?(p|br|b|strong|i|em|u|s|del|ins|sub|sup|small|big|tt|code|pre|blockquote|cite|q|span|div|ul|ol|li|dl|"
        "dt|dd|h[1-6]|hr|table|thead|tbody|tfoot|tr|th|td|caption|a)|a href=\"[^\"<>]*\"|img src=\"[^\"<>]*\")>$"));
    static const QRegularExpression otherSite(QStringLiteral("<img src=\"(?!https://jira\\.example\\.com/)"));
    if (!html.isString())
        ScriptHost::fail(QStringLiteral("a description that is no text"));
    const QString text = html.toString();
    auto tags = tag.globalMatch(text);
    while (tags.hasNext()) {
        const QString found = tags.next().captured();
        if (!kept.match(found).hasMatch())
            ScriptHost::fail(QStringLiteral("a description with the tag %1").arg(found));
    }
    if (otherSite.match(text).hasMatch())
        ScriptHost::fail(QStringLiteral("a description with a picture of another site: %1").arg(text));
}

QJSValue message(ScriptHost& host, const QString& action, const QJSValue& data, const QJSValue& issues,
                 const QJSValue& type)
{
    QJSValue message = host.engine().newObject();
    message.setProperty(QStringLiteral("action"), action);
    message.setProperty(QStringLiteral("data"), data);
    message.setProperty(QStringLiteral("issues"), issues);
    message.setProperty(QStringLiteral("type"), type);
    message.setProperty(QStringLiteral("query"), QStringLiteral("q"));
    return message;
}

void run(Modules& m, const std::function<QJSValue()>& next)
{
    ScriptHost& host = m.host;
    // The data model makes rows of stored records that are objects only.
    const QJSValue record = next();
    if (record.isObject())
        checkRow(host.call(m.updates, "worklogRow", {record, next(), next()}));
    for (const QJSValue& type : {QJSValue(QStringLiteral("jql")), QJSValue(QStringLiteral("search")), next()})
        host.call(m.updates, "syncSearchModel", {message(host, QStringLiteral("syncSearchModel"), next(), next(), type)});
    host.call(m.updates, "mergeIssues", {next(), next()});
    // The format is the application's own translated text; key, time and comment come from Jira.
    checkRowMarkup(host.call(m.updates, "worklogDescription",
                             {QJSValue(QStringLiteral("<b>%1</b> at %2")), next(), next(), next()}).toString());

    for (const char* reader : {"isWorklog", "worklogChanges", "worklogList", "searchPage", "isPickerResult",
                               "favouriteFilters"})
        host.call(m.replies, reader, {next()});

    host.call(m.stored, "storedDate", {next()});
    host.call(m.stored, "storedIds", {next()});
    for (const char* check : {"isRunningTimer", "isWorklog", "isIssue"})
        host.call(m.stored, "storedRecords", {next(), m.stored.property(QLatin1String(check))});

    checkDescription(host.call(m.richText, "descriptionHtml", {next(), QStringLiteral("https://jira.example.com")}));
    checkDescription(host.call(m.richText, "sanitizedHtml", {next(), QStringLiteral("https://jira.example.com/jira")}));
    host.call(m.richText, "documentText", {next()});
    host.call(m.richText, "plainTextHtml", {next()});
    checkLink(host.call(m.richText, "openableLink", {next(), next()}));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Modules& m = modules();
    if (size > 0 && (data[0] == '{' || data[0] == '[')) {
        const QJSValue value = m.host.parseJson(QByteArray(reinterpret_cast<const char*>(data), int(size)));
        if (!value.isUndefined())
            run(m, [&value] { return value; });
    } else {
        FuzzedDataProvider provider(data, size);
        run(m, [&m, &provider] { return m.host.generate(provider); });
    }
    m.host.engine().collectGarbage();
    return 0;
}
