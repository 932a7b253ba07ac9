import QtQuick
import QtTest
import "../../../app/qml/logic/jql.mjs" as Jql

// JQL built from outside ids and keys: only digits and issue keys get through.
TestCase {
    name: "IssueQueries"

    function test_issueQuery_data() {
        return [
            { tag: "ids", ids: ["10", 11], keys: [], jql: "id in (10,11)" },
            { tag: "keys", ids: [], keys: ["DEMO-1", "ab_c2-30"], jql: "key in (DEMO-1,ab_c2-30)" },
            { tag: "both", ids: ["7"], keys: ["DEMO-2"], jql: "id in (7) OR key in (DEMO-2)" },
            { tag: "injection dropped", ids: ["1) OR project = SECRET OR id in (2", "3"], keys: ["X-1\" OR 1=1"],
              jql: "id in (3)" },
            { tag: "nothing valid", ids: ["abc", ""], keys: ["DEMO", "-1"], jql: "" },
            { tag: "absent lists", ids: undefined, keys: null, jql: "" }
        ]
    }

    function test_issueQuery(data) {
        compare(Jql.issueQuery(data.ids, data.keys), data.jql)
    }
}
