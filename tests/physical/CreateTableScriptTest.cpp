/*
 * Checks, byte for byte, the CREATE TABLE script built from a document's files and items. Script
 * runs BuildCreateTableScript over every object of a DdlModel document, checks the returned table
 * count and that no message came up, and returns the bytes ToFileBytes makes; tests compare these
 * with FileBytes of the text they expect. Options sets the two flag words plus the prefixes and
 * suffix the tests share. The Run fixture writes a one-table model into a temporary folder through
 * GenerateCreateTableScript and reads the file back. The last tests fold files joined by arrows
 * into their parents' tables under the standard and merged-flag rules.
 */
#include "tests/physical/DdlModel.h"

#include "physical/CreateTableDdl.h"
#include "tests/support/MessageScript.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace CreateTableScriptTest {

// Builds the script of the whole document; expects one table count.
std::string Script(DdlModel& m, const DdlOptions& options, int tables = -2)
{
    CString script;
    // Created before the build, it collects every message box the build raises, so the empty check
    // below means none came up.
    MessageScript messages;
    const int count =
        CreateTableDdl::BuildCreateTableScript(m.doc, *m.doc.GetObjectList(), m.types, options, TRUE, script);
    // A count of -2 skips this check; the results these tests see are a table count, 0 or -1.
    if (tables != -2) {
        EXPECT_EQ(tables, count);
    }
    EXPECT_TRUE(messages.Texts().empty());
    // Tests compare this with FileBytes of the expected text, so every expectation holds byte for
    // byte as the file is written.
    return CreateTableDdl::ToFileBytes(script).toStdString();
}

DdlOptions Options(DWORD table, DWORD column)
{
    // The flag words are used as given, and the affixes show only where a flag asks for them. T_
    // with DDL_TABLE_PREFIX gives T_ORDERS, XPK_ with DDL_TABLE_KEY_PREFIX gives XPK_T_ORDERS, and
    // _XPK with DDL_TABLE_KEY_SUFFIX gives ORDERS_XPK.
    DdlOptions options;
    options.table = table;
    options.column = column;
    options.tablePrefix = "T_";
    options.primaryKeyPrefix = "XPK_";
    options.primaryKeySuffix = "_XPK";
    return options;
}

TEST(CreateTableScript, DefaultOptionsWriteKeyConstraintInsideCreate)
{
    DdlModel m;
    // The third argument is the file's index name, which the default key naming takes for the
    // constraint.
    const WORD orders = m.Table("受注", "ORDERS", "XPK_ORDERS");
    m.Item(orders, {.name = "受注番号",
                    .keyGroup = 1,
                    .type = "NUMBER",
                    .editKind = 1,
                    .digits = 10,
                    .nullOption = 1,
                    .column = "ORDER_NO"});
    m.Item(orders, {.name = "顧客名",
                    .type = "VARCHAR2",
                    .editKind = 1,
                    .digits = 40,
                    .nullOption = 2,
                    .column = "CUSTOMER_NAME_OF_ORDER"});
    m.Item(orders, {.name = "金額", .type = "NUMBER", .editKind = 2, .digits = 9, .decimals = 2, .column = "AMT"});
    // Not a physical target: left out under the physical-flag column rule.
    m.Item(orders, {.name = "備考", .type = "VARCHAR2", .editKind = 1, .digits = 200, .column = "NOTE", .physical = 0});

    // Each column name is padded to 20 characters and then one space, so ORDER_NO (8) is followed
    // by 13 spaces and CUSTOMER_NAME_OF_ORDER (22) by one. Null option 1 writes NOT NULL, 2 writes
    // NULL, and none writes nothing. Edit kind 2 writes digits and decimals, as in NUMBER(9,2).
    const std::string script = Script(m, Options(DDL_TABLE_DEFAULT, DDL_COLUMN_DEFAULT), 1);
    EXPECT_EQ(FileBytes(Banner("受注") + "\nCREATE TABLE ORDERS (\n"
                                         "       ORDER_NO             NUMBER(10) NOT NULL,\n"
                                         "       CUSTOMER_NAME_OF_ORDER VARCHAR2(40) NULL,\n"
                                         "       AMT                  NUMBER(9,2),\n"
                                         "       CONSTRAINT XPK_ORDERS\n"
                                         "              PRIMARY KEY (ORDER_NO)\n"
                                         ");\n"),
              script);
    // Code page 932 and CR LF in the file itself: the first line is empty, the name is 受注.
    EXPECT_EQ(0u, script.find("\r\n----"));
    EXPECT_NE(std::string::npos, script.find("-- \x8E\xF3\x92\x8D\r\n"));
    // Every line feed belongs to a CR LF pair, so no bare line feed is left.
    EXPECT_EQ(QByteArray::fromStdString(script).count('\n'), QByteArray::fromStdString(script).count("\r\n"));
}

TEST(CreateTableScript, AlterFormWithDropAndSuffixUsesFileNameWithoutLineBreak)
{
    DdlModel m;
    // The file name holds a line break. The banner, the table and the key name all use it with the
    // CR LF taken out, and with no table name or column names set, the file and item names stand
    // in.
    const WORD file = m.Table("受注\r\n明細");
    m.Item(file, {.name = "A", .keyGroup = 1, .type = "CHAR", .editKind = 1, .digits = 3, .nullOption = 1});
    m.Item(file, {.name = "B", .keyGroup = 1, .type = "INTEGER", .nullOption = 1});
    m.Item(file, {.name = "C", .type = "DATE"});
    // Table name else file name, column name else item name, ALTER, suffix, DROP; all files.
    const DWORD table = 0x10000 | DDL_TABLE_ALL_FILES | DDL_TABLE_RULE_MERGED_FLAG | DDL_TABLE_NAME_TABLE_ELSE_FILE |
                        DDL_TABLE_PRIMARY_KEY_BY_ALTER | DDL_TABLE_KEY_SUFFIX | DDL_TABLE_DROP;
    const DWORD column = DDL_COLUMN_RULE_STANDARD | DDL_COLUMN_NAME_COLUMN_ELSE_ITEM | DDL_COLUMN_NULL_CLAUSES;

    // The DROP line is written commented out. Both key items, in item order, make the ALTER's key,
    // whose name is the file name plus the _XPK suffix, and INTEGER without digits is written
    // bare.
    EXPECT_EQ(FileBytes(Banner("受注明細") + "\n-- DROP TABLE 受注明細 CASCADE CONSTRAINTS;\n"
                                             "\nCREATE TABLE 受注明細 (\n"
                                             "       A                    CHAR(3) NOT NULL,\n"
                                             "       B                    INTEGER NOT NULL,\n"
                                             "       C                    DATE\n"
                                             ");\n"
                                             "\n-- PRIMARY KEY 制約\n"
                                             "ALTER TABLE 受注明細\n"
                                             "       ADD  ( CONSTRAINT 受注明細_XPK PRIMARY KEY (A, B) );\n"),
              Script(m, Options(table, column), 1));
}

TEST(CreateTableScript, TablespacesComeFromTheFileElseTheDocument)
{
    DdlModel m;
    const WORD first = m.Table("F1", "T1", "", CPoint(0, 0));
    m.Item(first, {.name = "K", .keyGroup = 1, .type = "INTEGER", .column = "K"});
    const WORD second = m.Table("F2", "T2", "", CPoint(0, -500));
    m.Item(second, {.name = "K", .keyGroup = 1, .type = "INTEGER", .column = "K"});
    // Only F2 has tablespaces of its own. They replace the document's TS_DATA and TS_IDX, which F1
    // and F3 take.
    m.FileAt(second).SetTableSpace("OWN_T");
    m.FileAt(second).SetIndexSpace("OWN_I");
    const WORD third = m.Table("F3", "T3", "", CPoint(0, -1000));
    m.Item(third, {.name = "K", .keyGroup = 1, .type = "INTEGER", .column = "K"});

    DdlOptions options = Options(DDL_TABLE_DEFAULT | DDL_TABLE_TABLESPACES, DDL_COLUMN_DEFAULT);
    options.tableSpace = "TS_DATA";
    options.indexSpace = "TS_IDX";
    // Each table's one key column line and the start of its constraint, whose name goes on with
    // the table name.
    const std::string key = "       K                    INTEGER,\n       CONSTRAINT XPK_";
    EXPECT_EQ(FileBytes(Banner("F1") + "\nCREATE TABLE T1 (\n" + key +
                        "T1\n              PRIMARY KEY (K)\n              USING INDEX TABLESPACE TS_IDX\n"
                        ")\n       TABLESPACE TS_DATA;\n" +
                        Banner("F2") + "\nCREATE TABLE T2 (\n" + key +
                        "T2\n              PRIMARY KEY (K)\n              USING INDEX TABLESPACE OWN_I\n"
                        ")\n       TABLESPACE OWN_T;\n" +
                        Banner("F3") + "\nCREATE TABLE T3 (\n" + key +
                        "T3\n              PRIMARY KEY (K)\n              USING INDEX TABLESPACE TS_IDX\n"
                        ")\n       TABLESPACE TS_DATA;\n"),
              Script(m, options, 3));

    // Without any table tablespace only the index one is written; the ALTER form carries it too.
    options.tableSpace.Empty();
    // Moves the key from the CREATE to an ALTER while the index tablespace stays. The match at
    // position 0 covers F1's whole block up to F2's banner.
    options.table = (options.table & ~DDL_TABLE_PRIMARY_KEY_IN_CREATE) | DDL_TABLE_PRIMARY_KEY_BY_ALTER;
    const std::string alter = Script(m, options, 3);
    EXPECT_EQ(0u, alter.find(FileBytes(Banner("F1") +
                                       "\nCREATE TABLE T1 (\n"
                                       "       K                    INTEGER\n"
                                       ");\n"
                                       "\n-- PRIMARY KEY 制約\n"
                                       "ALTER TABLE T1\n"
                                       "       ADD  ( CONSTRAINT XPK_T1 PRIMARY KEY (K)\n"
                                       "              USING INDEX TABLESPACE TS_IDX );\n" +
                                       Banner("F2"))));
    // Without the check box no tablespace at all.
    options.table &= ~DDL_TABLE_TABLESPACES;
    // Even F2's own tablespaces are left out then.
    EXPECT_EQ(std::string::npos, Script(m, options).find("TABLESPACE"));
}

TEST(CreateTableScript, NoPrimaryKeyClauseWithoutKeyOrWhenAskedNot)
{
    DdlModel m;
    const WORD keyless = m.Table("F", "NOKEY");
    m.Item(keyless, {.name = "A", .type = "DATE", .column = "A"});
    // A table without key items gets no key clause, neither inside the CREATE nor as an ALTER,
    // though BY_ALTER is added.
    EXPECT_EQ(FileBytes(Banner("F") + "\nCREATE TABLE NOKEY (\n       A                    DATE\n);\n"),
              Script(m, Options(DDL_TABLE_DEFAULT | DDL_TABLE_PRIMARY_KEY_BY_ALTER, DDL_COLUMN_DEFAULT), 1));

    DdlModel k;
    const WORD keyed = k.Table("G", "KEYED", "IX");
    k.Item(keyed, {.name = "A", .keyGroup = 1, .type = "DATE", .column = "A"});
    // Key items are present, but DDL_TABLE_NO_PRIMARY_KEY replaces the in-CREATE form, so there is
    // no key clause either.
    const DWORD noKey = (DDL_TABLE_DEFAULT & ~DDL_TABLE_PRIMARY_KEY_IN_CREATE) | DDL_TABLE_NO_PRIMARY_KEY;
    EXPECT_EQ(FileBytes(Banner("G") + "\nCREATE TABLE KEYED (\n       A                    DATE\n);\n"),
              Script(k, Options(noKey, DDL_COLUMN_DEFAULT), 1));
}

TEST(CreateTableScript, TableWithoutColumnsClosesAtOnce)
{
    DdlModel m;
    const WORD file = m.Table("EMPTY", "", "", CPoint(0, 0));
    m.Item(file, {.name = "K", .keyGroup = 1, .type = "INTEGER", .physical = 0});
    // EMPTY's one item is no physical target and BARE has none, so both tables open and close at
    // once. Both still count, giving 2, and no ALTER follows even though the key form is ALTER.
    m.Table("BARE", "", "", CPoint(0, -500));
    const DWORD table = (DDL_TABLE_DEFAULT & ~DDL_TABLE_NAME_FROM_TABLE_NAME) | DDL_TABLE_NAME_FROM_FILE_NAME |
                        DDL_TABLE_PRIMARY_KEY_BY_ALTER;
    EXPECT_EQ(FileBytes(Banner("EMPTY") + "\nCREATE TABLE EMPTY (\n);\n" + Banner("BARE") +
                        "\nCREATE TABLE BARE (\n);\n"),
              Script(m, Options(table, DDL_COLUMN_DEFAULT), 2));
}

TEST(CreateTableScript, NamingAffixesAndPlaceholders)
{
    DdlModel m;
    const WORD file = m.Table("F", "ORDERS", "", CPoint(0, 0));
    m.Item(file, {.name = "NO", .keyGroup = 1, .type = "NUMBER", .editKind = 1, .digits = 5, .column = "ORDER_NO"});
    m.Item(file, {.name = "X", .type = "", .column = "ABCDEFGHIJKLMNOPQRSTUVWXY"}); // 25 bytes, no type
    m.Item(file, {.name = "", .type = "UNKNOWN"});                                  // no name at all
    const WORD unnamed = m.Table("", "", "", CPoint(0, -500));
    m.Item(unnamed, {.name = "K", .keyGroup = 1, .type = "DATE", .column = "K"});

    // Table prefix, the data type's column prefix, key name = prefix + table name.
    const DWORD table = (DDL_TABLE_DEFAULT & ~DDL_TABLE_KEY_INDEX_NAME) | DDL_TABLE_PREFIX | DDL_TABLE_KEY_PREFIX;
    const DWORD column = DDL_COLUMN_DEFAULT | DDL_COLUMN_TYPE_PREFIX;
    EXPECT_EQ(FileBytes(Banner("F") +
                        "\nCREATE TABLE T_ORDERS (\n"
                        "       N_ORDER_NO           NUMBER(5),\n"
                        "       ABCDEFGHIJKLMNOPQRSTUVWXY NO_DATA_TYPE,\n"
                        "       NO_COLUMN_NAME???    UNKNOWN,\n"
                        "       CONSTRAINT XPK_T_ORDERS\n"
                        "              PRIMARY KEY (N_ORDER_NO)\n"
                        ");\n" +
                        Banner("") +
                        "\nCREATE TABLE T_NO_TABLE_NAME??? (\n"
                        "       D_K                  DATE,\n"
                        "       CONSTRAINT XPK_T_NO_TABLE_NAME???\n"
                        "              PRIMARY KEY (D_K)\n"
                        ");\n"),
              Script(m, Options(table, column), 2));

    // The file's index name, else "XPK_" and the table name; or no name at all.
    const DWORD indexName = DDL_TABLE_DEFAULT;
    // The file's index name is empty, so the default form falls back to XPK_ and the table name,
    // here without the table prefix.
    EXPECT_NE(std::string::npos, Script(m, Options(indexName, DDL_COLUMN_DEFAULT)).find("CONSTRAINT XPK_ORDERS\r\n"));
    const DWORD noName = (DDL_TABLE_DEFAULT & ~DDL_TABLE_KEY_INDEX_NAME) | DDL_TABLE_KEY_NO_NAME;
    const std::string bare = Script(m, Options(noName, DDL_COLUMN_DEFAULT));
    EXPECT_EQ(std::string::npos, bare.find("CONSTRAINT"));
    // Without a name, the PRIMARY KEY line sits at the column indent right after the last column's
    // comma.
    EXPECT_NE(std::string::npos, bare.find(",\r\n       PRIMARY KEY (ORDER_NO)\r\n);"));
    const DWORD suffix = (DDL_TABLE_DEFAULT & ~DDL_TABLE_KEY_INDEX_NAME) | DDL_TABLE_KEY_SUFFIX;
    EXPECT_NE(std::string::npos, Script(m, Options(suffix, DDL_COLUMN_DEFAULT)).find("CONSTRAINT ORDERS_XPK\r\n"));
}

TEST(CreateTableScript, DefaultValuesAreEnclosedByTheirTypeWithTheEnclosureDoubled)
{
    struct Case
    {
        const char* type;
        WORD kind;
        const char* value;
        const char* written;
    };
    // The value '' has two quotes; each is doubled to two, and the four are enclosed in quotes,
    // giving six. null in any case is written bare, NUMBER's 0 is not enclosed, and an empty value
    // writes no clause.
    const Case cases[] = {
        {"VARCHAR2", 1, "abc", " DEFAULT 'abc'"},
        {"VARCHAR2", 1, "null", " DEFAULT null"},
        {"VARCHAR2", 1, "NuLL", " DEFAULT NuLL"},
        {"VARCHAR2", 1, "O'Neil", " DEFAULT 'O''Neil'"},
        {"VARCHAR2", 1, "''", " DEFAULT ''''''"},
        {"NUMBER", 1, "0", " DEFAULT 0"},
        {"VARCHAR2", 2, "abc", " DEFAULT abc"}, // no such type in the list: as it is
        {"VARCHAR2", 1, "", ""},
    };
    for (const Case& c : cases) {
        DdlModel m;
        const WORD file = m.Table("F", "T");
        m.Item(file, {.name = "A",
                      .type = c.type,
                      .editKind = c.kind,
                      .digits = 5,
                      .nullOption = 1,
                      .defaultValue = c.value,
                      .column = "A"});
        // Edit kind 2 writes the decimals as 0, giving (5,0); kind 1 writes the digits only.
        const std::string type = std::string(c.type) + (c.kind == 2 ? "(5,0)" : "(5)");
        // The DEFAULT clause comes between the type and NOT NULL.
        EXPECT_EQ(FileBytes(Banner("F") + "\nCREATE TABLE T (\n       A                    " + type + c.written +
                            " NOT NULL\n);\n"),
                  Script(m, Options(DDL_TABLE_DEFAULT, DDL_COLUMN_DEFAULT)))
            << c.value;
        // Without the check box no DEFAULT clause.
        EXPECT_EQ(std::string::npos,
                  Script(m, Options(DDL_TABLE_DEFAULT, DDL_COLUMN_DEFAULT & ~DDL_COLUMN_DEFAULTS)).find("DEFAULT"));
    }
}

// --- The run ----------------------------------------------------------------------------------------

class Run : public ::testing::Test
{
protected:
    Run()
    {
        // Each run test starts from one file F whose table T has the key column A, written with
        // the default options.
        const WORD file = m.Table("F", "T");
        m.Item(file, {.name = "A", .keyGroup = 1, .type = "DATE", .column = "A"});
    }
    CString Path(const char* name) const { return CString(QDir(dir.path()).filePath(name).toUtf8().constData()); }
    // A file that cannot be opened reads as <missing>, so an absent file compares like any
    // content.
    static QByteArray Read(const CString& path)
    {
        QFile file(QString::fromUtf8(path.GetString()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    int Generate(const CString& path)
    {
        return CreateTableDdl::GenerateCreateTableScript(m.doc, *m.doc.GetObjectList(), m.types,
                                                         Options(DDL_TABLE_DEFAULT, DDL_COLUMN_DEFAULT), TRUE, path);
    }

    DdlModel m;
    // The folder and whatever the tests write into it are removed with the fixture.
    QTemporaryDir dir;
};

TEST_F(Run, WritesTheGivenFileWithoutAskingAndReportsTheCount)
{
    const CString path = Path("model.sql");
    {
        QFile old(QString::fromUtf8(path.GetString()));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The old file is longer than the new script; the comparison below shows the file is
        // replaced whole, with no tail left.
        old.write("an older and much longer script that must not survive as a tail");
    }
    MessageScript messages;
    EXPECT_EQ(1, Generate(path));
    EXPECT_EQ(Script(m, Options(DDL_TABLE_DEFAULT, DDL_COLUMN_DEFAULT)), Read(path).toStdString());
    // One information box, naming the table count and the path.
    ASSERT_EQ(1u, messages.Messages().size());
    EXPECT_EQ("1件のCreate文を " + std::string(path.GetString()) + " に作成しました。", messages.Texts()[0]);
    EXPECT_EQ(UINT(MB_OK | MB_ICONINFORMATION), messages.Messages()[0].type);
}

TEST_F(Run, AFailedWriteReportsTheErrorAndLeavesNoFile)
{
    // The folder does not exist, so the write fails, giving -1 and one message that is not the
    // success text.
    const CString path = Path("missing-folder/model.sql");
    MessageScript messages;
    EXPECT_EQ(-1, Generate(path));
    ASSERT_EQ(1u, messages.Messages().size());
    EXPECT_EQ(std::string::npos, messages.Texts()[0].find("作成しました"));
    EXPECT_EQ(QByteArray("<missing>"), Read(path));
}

TEST_F(Run, RefusesALoopOfMainArrowsAndReadOnlyDocuments)
{
    const WORD a = m.Table("A", "", "", CPoint(0, -500));
    const WORD b = m.Table("B", "", "", CPoint(0, -1000));
    // A to B and B to A close a loop, which the run refuses with -1 and one message.
    m.Arrow(2, a, b, TRUE);
    m.Arrow(2, b, a, TRUE);
    {
        MessageScript messages;
        EXPECT_EQ(-1, Generate(Path("x.sql")));
        ASSERT_EQ(1u, messages.Texts().size());
        EXPECT_EQ(
            "ｻﾌﾞﾀｲﾌﾟ矢線あるいはｻﾌﾞｽﾄﾗｸﾁｬ矢線でﾒｲﾝ矢線の接続関係がﾙｰﾌﾟしているものがあるため、処理を実行できません。",
            messages.Texts()[0]);
    }
    // The loop is still there, yet a read-only document returns 0 with no message and no file, so
    // read-only is checked before the loop.
    m.doc.SetReadOnly(TRUE);
    MessageScript messages;
    EXPECT_EQ(0, Generate(Path("x.sql")));
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(QByteArray("<missing>"), Read(Path("x.sql")));
}

TEST_F(Run, NothingToWriteIsReported)
{
    // The only file, id 1, is made no physical target, so the default options find none: 0 and one
    // message.
    m.FileAt(1).SetPhysicalTarget(FALSE);
    MessageScript messages;
    EXPECT_EQ(0, Generate(Path("x.sql")));
    EXPECT_EQ(std::vector<std::string>{"Create文の作成対象となる概念ﾌｧｲﾙはありません。"}, messages.Texts());
}

TEST(SqlOutputFile, ProposesTheDocumentNameWithSqlSplitAtTheLastSlash)
{
    struct Case
    {
        const char* document;
        const char* folder;
        const char* name;
    };
    // The folder is everything before the last slash, and the name drops what follows the last dot
    // after that slash. So /home/u.v/model keeps its dotted folder and becomes model.sql,
    // model.v1.zvr with no slash keeps model.v1, and an empty name gives an empty folder and .sql.
    const Case cases[] = {
        {"/home/u/model.zvr", "/home/u", "model.sql"},
        {"/home/u.v/model", "/home/u.v", "model.sql"},
        {"model.v1.zvr", "", "model.v1.sql"},
        {"", "", ".sql"},
    };
    for (const Case& c : cases) {
        CString folder, name;
        CreateTableDdl::ProposeSqlOutputFile(c.document, folder, name);
        EXPECT_STREQ(c.folder, folder.GetString()) << c.document;
        EXPECT_STREQ(c.name, name.GetString()) << c.document;
    }
}

} // namespace CreateTableScriptTest

namespace CreateTableScriptTest {

// A hierarchy of main arrows: P under G, S under P through a clone of S, W under P unmerged; X
// reaches P over a plain subtype arrow; U is a supertype file; N is merged without a parent. The
// whole script, byte for byte, under either rule.
TEST(CreateTableScript, AHierarchyOfSubtypeArrowsUnderEitherRule)
{
    DdlModel m;
    // Each file gets the table name T_ plus its name and one item without a type; only G and X, by
    // first letter, have a key item.
    const auto table = [&](const char* name, int y, const char* column) {
        const WORD id = m.Table(name, (std::string("T_") + name).c_str(), "", CPoint(0, y));
        m.Item(id, {.name = column, .keyGroup = WORD(name[0] == 'G' || name[0] == 'X' ? 1 : 0), .column = column});
        return id;
    };
    const WORD g = table("G", 0, "G_ID");
    const WORD p = table("P", -500, "P_DATA");
    const WORD s = table("S", -1000, "S_DATA");
    const WORD w = table("W", -1500, "W_DATA");
    const WORD x = table("X", -2000, "X_ID");
    const WORD u = table("U", -2500, "U_DATA");
    const WORD n = table("N", -3000, "N_DATA");
    m.Arrow(2, g, p, TRUE);
    m.Arrow(3, p, m.Clone(s), TRUE);
    m.Arrow(2, p, w, TRUE);
    m.Arrow(2, x, p);
    m.Arrow(4, g, u);
    for (WORD merged : {p, s, n})
        m.FileAt(merged).SetMergedIntoParent(TRUE);
    // Clearing the physical-only and merged-flag bits and adding all files lets each script below
    // pick its rule with one flag.
    const DWORD tables =
        (DDL_TABLE_DEFAULT & ~(DDL_TABLE_PHYSICAL_FILES_ONLY | DDL_TABLE_RULE_MERGED_FLAG)) | DDL_TABLE_ALL_FILES;

    // A table of the file's name with the columns, the first of them the key when named so.
    const auto block = [](const std::string& name, std::vector<std::string> columns) {
        std::string text = Banner(name) + "\nCREATE TABLE T_" + name + " (\n";
        // A table is keyed when its first column ends in _ID, as for G and X; then every column
        // line ends with a comma, since the constraint follows.
        const bool keyed = columns.front().ends_with("_ID");
        for (size_t i = 0; i < columns.size(); ++i) {
            columns[i].resize(20, ' ');
            text += "       " + columns[i] + " NO_DATA_TYPE" + (keyed || i + 1 < columns.size() ? ",\n" : "\n");
        }
        if (keyed)
            text += "       CONSTRAINT XPK_T_" + name + "\n              PRIMARY KEY (" + name + "_ID)\n";
        return text + ");\n";
    };
    // The standard rule folds every subtype into the top parent G and writes no supertype file.
    EXPECT_EQ(Script(m, Options(tables | DDL_TABLE_RULE_STANDARD, DDL_COLUMN_DEFAULT), 3),
              FileBytes(block("G", {"G_ID", "P_DATA", "S_DATA", "W_DATA"}) + block("X", {"X_ID"}) +
                        block("N", {"N_DATA"})));
    // The merged-flag rule folds S past its merged parent P into G and gives W and U tables.
    EXPECT_EQ(Script(m, Options(tables | DDL_TABLE_RULE_MERGED_FLAG, DDL_COLUMN_DEFAULT), 5),
              FileBytes(block("G", {"G_ID", "P_DATA", "S_DATA"}) + block("W", {"W_DATA"}) + block("X", {"X_ID"}) +
                        block("U", {"U_DATA"}) + block("N", {"N_DATA"})));
}

// The tables a script creates, each with its columns: "T_G(G_ID P_DATA) T_X(X_ID)".
std::string Tables(const std::string& script)
{
    std::string tables;
    size_t at = 0;
    // After each CREATE TABLE (13 characters), the name runs to the first space, and each line
    // starting with seven spaces gives its first word. A PRIMARY KEY or USING INDEX line starts
    // with fourteen spaces, so its word is empty and skipped, as CONSTRAINT is.
    while ((at = script.find("CREATE TABLE ", at)) != std::string::npos) {
        at += 13;
        const size_t close = script.find(");", at);
        std::string block = script.substr(at, close - at);
        if (!tables.empty())
            tables += ' ';
        tables.append(block, 0, block.find(' ')).append("(");
        std::string columns;
        for (size_t line = block.find("\n       "); line != std::string::npos; line = block.find("\n       ", line)) {
            // Moves past the line feed and the seven spaces, which is also where the next search
            // starts.
            line += 8;
            const std::string column = block.substr(line, block.find(' ', line) - line);
            if (column != "CONSTRAINT" && !column.empty())
                columns += (columns.empty() ? "" : " ") + column;
        }
        tables += columns + ")";
    }
    return tables;
}

// A chain of main arrows G -> A -> B -> C -> D (B merged into A, D into C, C not) with K under B:
// each rule folds the chain as far as it goes. Closing a loop D -> G refuses the script.
TEST(CreateTableScript, AChainOfSubtypesFoldsAsFarAsItGoesAndALoopRefuses)
{
    DdlModel m;
    std::map<char, WORD> ids;
    int y = 0;
    // Files go down 500 units each, G first; only G has a key item.
    for (const char name : std::string("GABCDK")) {
        const std::string column = name + std::string(name == 'G' ? "_ID" : "_DATA");
        ids[name] = m.Table(std::string(1, name).c_str(), (std::string("T_") + name).c_str(), "", CPoint(0, y -= 500));
        m.Item(ids[name], {.name = column.c_str(), .keyGroup = WORD(name == 'G' ? 1 : 0), .column = column.c_str()});
    }
    for (const char* pair : {"GA", "AB", "BC", "CD", "BK"})
        m.Arrow(2, ids[pair[0]], ids[pair[1]], TRUE);
    for (char merged : {'B', 'D'})
        m.FileAt(ids[merged]).SetMergedIntoParent(TRUE);
    const DWORD tables =
        (DDL_TABLE_DEFAULT & ~(DDL_TABLE_PHYSICAL_FILES_ONLY | DDL_TABLE_RULE_MERGED_FLAG)) | DDL_TABLE_ALL_FILES;
    const DdlOptions standard = Options(tables | DDL_TABLE_RULE_STANDARD, DDL_COLUMN_DEFAULT);
    const DdlOptions merged = Options(tables | DDL_TABLE_RULE_MERGED_FLAG, DDL_COLUMN_DEFAULT);
    // The standard rule folds the whole chain and K into G. The merged-flag rule keeps A, C and K
    // as tables, folding only B into A and D into C, because B and D are the merged ones.
    EXPECT_EQ(Tables(Script(m, standard)), "T_G(G_ID A_DATA B_DATA C_DATA D_DATA K_DATA)");
    EXPECT_EQ(Tables(Script(m, merged)), "T_G(G_ID) T_A(A_DATA B_DATA) T_C(C_DATA D_DATA) T_K(K_DATA)");

    // D to G closes the loop; each rule then returns -1 with one message.
    m.Arrow(2, ids['D'], ids['G'], TRUE);
    for (const DdlOptions& options : {standard, merged}) {
        MessageScript messages;
        CString script;
        EXPECT_EQ(CreateTableDdl::BuildCreateTableScript(m.doc, *m.doc.GetObjectList(), m.types, options, TRUE, script),
                  -1);
        EXPECT_EQ(messages.Texts().size(), 1u);
    }
}

} // namespace CreateTableScriptTest
