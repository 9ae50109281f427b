// The data and process symbols on the diagram: drawn through the symbol library (the caption-style
// box in define mode, the pictogram in print mode), the hit codes of their text areas, their
// minimum and standard sizes, connection points and texts.
#include "model/DataComp.h"
#include "model/FlowComp.h"

#include "foundation/CommandIds.h"
#include "foundation/DataMediaSymbols.h"
#include "foundation/FlowMediaSymbols.h"
#include "foundation/SymbolPrimitives.h"
#include "foundation/Trackers.h"
#include "foundation/ZoomScale.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DrawLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MediaCompTest {

// Every symbol starts on this box: 400 wide and 300 high, with y growing downward as negative
// numbers, so Size() is (400, -300) and the hit points below, such as y -120, are measured from
// the top edge at -100.
const CRect kBox(100, -100, 500, -400);

// The same default font goes both to the symbol's Draw and to the expected library calls, so the
// recorded font arguments can match.
LOGFONT Font()
{
    LOGFONT font;
    InitDefaultLogFont(font);
    return font;
}

// Every call with its arguments and text, one line each.
std::vector<std::string> Record(const std::function<void(CDC*)>& draw)
{
    // Drawing goes to a recording DC instead of a device; comparing two of these vectors compares
    // the whole call sequence, order included.
    DrawLog log;
    CDC dc;
    dc.CreateRecording(&log);
    draw(&dc);
    std::vector<std::string> calls;
    for (const DrawCall& call : log.calls) {
        std::string line = call.op;
        for (int arg : call.args)
            line.append(" ").append(std::to_string(arg));
        // The call's text comes last on the line, after its numeric arguments.
        calls.push_back(line.append(" ").append(static_cast<const char*>(call.text)));
    }
    return calls;
}

// Both symbol kinds get identical attributes, so each expected drawing can spell out the same
// name, texts, pen and font colours; only the process pictogram's call also takes the shadow depth
// and colour.
template <class Symbol>
std::unique_ptr<CMediaComp> MakeSymbol(WORD media)
{
    auto symbol = std::make_unique<Symbol>(1, kBox);
    symbol->SetName("name");
    symbol->SetText("text");
    symbol->SetMediaId(media);
    symbol->SetPenColor(RGB(0, 0, 200));
    symbol->SetFontColor(RGB(200, 0, 0));
    symbol->SetShadowDepth(6);
    symbol->SetShadowColor(RGB(90, 90, 90));
    return symbol;
}

TEST(MediaCompDraw, CaptionBoxInDefineModeAndThePictogramInPrintMode)
{
    const LOGFONT font = Font();
    const CPoint origin = kBox.TopLeft();
    const CSize size = kBox.Size();
    // Handles are drawn on the box scaled by the zoom, so a selected symbol's handles follow the
    // zoom it is drawn at.
    auto handles = [](CDC* dc, int zoom) {
        CRect rect = kBox;
        ScaleRectByZoom(rect, zoom);
        DrawRectHandles(dc, rect);
    };
    struct Case
    {
        const char* what;
        bool data;
        WORD media;
        BOOL printMode, hideDefine, withHandles;
        int zoom;
        std::function<void(CDC*)> expected;
    } cases[] = {
        {"data symbol in define mode, selected", true, 4, FALSE, FALSE, TRUE, 100,
         [&](CDC* dc) {
             // In define mode the labeled box gets the unscaled origin and size, with the zoom
             // passed as the first argument.
             DrawLabeledBox(dc, 100, "name", "text", origin, size, TRUE, FALSE, FALSE, RGB(0, 0, 200), RGB(200, 0, 0),
                            font, 0x1000);
             handles(dc, 100);
         }},
        {"process symbol hidden in define mode: the box without handles", false, 2, FALSE, TRUE, TRUE, 100,
         [&](CDC* dc) {
             // With hideDefine set, define mode still draws the box but leaves out the handles,
             // though the case asks for them.
             DrawLabeledBox(dc, 100, "name", "text", origin, size, TRUE, FALSE, FALSE, RGB(0, 0, 200), RGB(200, 0, 0),
                            font, 0x1000);
         }},
        {"database in print mode", true, 4, TRUE, TRUE, FALSE, 50,
         [&](CDC* dc) {
             // Print mode draws the pictogram even with hideDefine set; this case asks for no
             // handles at zoom 50.
             DrawDataMediaSymbol(dc, 50, "name", "text", origin, size, 4, FALSE, RGB(0, 0, 200), RGB(200, 0, 0), font,
                                 0x1000);
         }},
        {"process with a top supplement in print mode, selected", false, 8, TRUE, TRUE, TRUE, 100,
         [&](CDC* dc) {
             // The process pictogram takes its three texts, name, text and supplement, as one
             // list.
             DrawFlowMediaSymbol(dc, 100, {"name", "text", "sup"}, origin, size, 8, FALSE, RGB(0, 0, 200),
                                 RGB(200, 0, 0), font, 0x1000, 6, RGB(90, 90, 90));
             handles(dc, 100);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only process symbols carry a supplement, so the cast on the next line is reached just
        // for CFlowComp.
        std::unique_ptr<CMediaComp> symbol = c.data ? MakeSymbol<CDataComp>(c.media) : MakeSymbol<CFlowComp>(c.media);
        if (!c.data)
            static_cast<CFlowComp&>(*symbol).SetSupplement("sup");
        symbol->SetHideDefine(c.hideDefine);
        const std::vector<std::string> drawn =
            Record([&](CDC* dc) { symbol->Draw(dc, c.zoom, c.withHandles, c.printMode, &font, 0x1000, nullptr); });
        // A check that something was drawn, so two empty recordings cannot pass as equal.
        EXPECT_FALSE(drawn.empty());
        EXPECT_EQ(drawn, Record(c.expected));
    }
}

TEST(MediaCompHandles, TextAreasBeforeTheBoxHandles)
{
    // Each text area's code is its part flag or'ed with 5, and the whole code is compared.
    constexpr DWORD kTop = CMediaComp::PART_TOP_BAND | 5;
    constexpr DWORD kMiddle = CMediaComp::PART_MIDDLE | 5;
    constexpr DWORD kBottom = CMediaComp::PART_BOTTOM_BAND | 5;
    struct Case
    {
        const char* what;
        bool data;
        WORD media;
        int zoom;
        CPoint point;
        DWORD code; // 0: no hit
    } cases[] = {
        {"data: name band", true, 3, 100, {300, -120}, kTop},
        {"data: name band's upper limit", true, 3, 100, {300, -107}, kTop},
        {"data: above it, the body", true, 3, 100, {200, -104}, HIT_BODY},
        {"data: text", true, 3, 100, {300, -250}, kMiddle},
        {"data: the left column", true, 3, 100, {120, -250}, HIT_BODY},
        {"data: a corner", true, 3, 100, {100, -100}, 0x92},
        {"data: name band at half size", true, 3, 50, {150, -60}, kTop},
        {"process: top band", false, 1, 100, {300, -120}, kTop},
        {"process without a supplement: the middle reaches the bottom", false, 1, 100, {300, -380}, kMiddle},
        {"process with a bottom supplement", false, 3, 100, {300, -380}, kBottom},
        {"process with a top supplement", false, 2, 100, {300, -380}, kBottom},
        {"process: middle", false, 2, 100, {300, -250}, kMiddle},
        {"process: next to the left edge, the body", false, 2, 100, {104, -200}, HIT_BODY},
        {"outside", false, 2, 100, {600, -600}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CMediaComp> symbol = c.data ? MakeSymbol<CDataComp>(c.media) : MakeSymbol<CFlowComp>(c.media);
        DWORD code = 0, part = 0;
        CPoint reported(0, 0);
        // The result is TRUE exactly for the cases that expect a code; a miss leaves the code at
        // 0.
        EXPECT_EQ(symbol->HitTestHandles(c.zoom, c.point, 0, 7, code, part, reported, TRUE), c.code != 0);
        EXPECT_EQ(code, c.code);
        // Only for the top band is the reported point checked, and it is the tested point
        // unchanged.
        if (c.code & CMediaComp::PART_TOP_BAND) {
            EXPECT_EQ(reported, c.point);
        }
        // Hidden in define mode it is neither hit nor touched.
        EXPECT_FALSE(symbol->HitTestHandles(c.zoom, c.point, 0, 7, code, part, reported, FALSE));
        // The plain hit test with both flags FALSE misses every point as well.
        EXPECT_FALSE(symbol->HitTest(c.point, 7, FALSE, FALSE));
    }
    CDataComp data(1, kBox);
    // With a reach of 7, x 507 (the right edge 500 plus 7) still hits the data symbol, and x 508
    // does not.
    EXPECT_TRUE(data.HitTest(CPoint(507, -300), 7, TRUE, TRUE)) << "inside, not only on the outline";
    EXPECT_FALSE(data.HitTest(CPoint(508, -300), 7, TRUE, TRUE));
}

TEST(MediaCompSize, AtLeastFortyAndTheStandardSize)
{
    CDataComp data(1, CRect(0, 0, 400, -300));
    CFlowComp flow(1, CRect(0, 0, 400, -300));
    for (CMediaComp* symbol : {static_cast<CMediaComp*>(&data), static_cast<CMediaComp*>(&flow)}) {
        // Shrinking 400 by 300 by (-390, 290) would leave 10 by 10; the result is clamped to 40 by
        // 40.
        symbol->ResizeByHandle(CSize(-390, 290), 0x62);
        EXPECT_EQ(symbol->GetRect(), CRect(0, 0, 40, -40));
        // Moving the left edge 30 inward keeps the 40 width, so the whole rectangle shifts from
        // 0..40 to 30..70.
        symbol->ResizeByHandle(CSize(30, 0), 0x82);
        EXPECT_EQ(symbol->GetRect(), CRect(30, 0, 70, -40)) << "the left edge pushed in: the right edge gives way";
        // A body drag through ResizeByHandle leaves the rectangle as it was.
        symbol->ResizeByHandle(CSize(-30, 0), HIT_BODY);
        EXPECT_EQ(symbol->GetRect(), CRect(30, 0, 70, -40));
        CSize minimum;
        symbol->GetMinimumSize(minimum);
        EXPECT_EQ(minimum, CSize(40, -40));
        EXPECT_TRUE(symbol->ApplyShapeOperation(ID_OBJ_STANDARD_SIZE, 0, 0));
        // The standard size is 240 by 160, kept from the top-left corner (30, 0), so the
        // bottom-right becomes (270, -160).
        EXPECT_EQ(symbol->GetRect(), CRect(30, 0, 270, -160));
        EXPECT_TRUE(symbol->ResetToStandardSize()) << "a change even when already so";
        // A group that shrinks its members may carry a symbol below the minimum.
        symbol->MapToRect(CRect(30, 0, 270, -160), CRect(30, 0, 50, -20));
        EXPECT_EQ(symbol->GetRect(), CRect(30, 0, 50, -20));
    }
    // A data symbol's copy entering a document grows again; the exact copy an undo record keeps
    // does not.
    CDataComp entering(data);
    EXPECT_EQ(entering.GetRect(), CRect(30, 0, 50, -20));
    entering.ResetAsCopy();
    EXPECT_EQ(entering.GetRect(), CRect(30, 0, 70, -40));
    // Copying a process symbol keeps the 20 by 20 rectangle too.
    EXPECT_EQ(CFlowComp(flow).GetRect(), CRect(30, 0, 50, -20));
}

TEST(MediaCompTexts, ConnectionShadowTextsAndExport)
{
    CDataComp data(1, kBox);
    CFlowComp flow(1, kBox);
    CPoint out;
    // Toward a point to the right, the data symbol connects at the right edge's middle height,
    // -250 between -100 and -400, and the process symbol at the target's height, -200; with media
    // 7 the process symbol also uses the middle.
    EXPECT_EQ(data.GetConnectionPoint(out, CPoint(900, -200)), CPoint(500, -250));
    EXPECT_EQ(flow.GetConnectionPoint(out, CPoint(900, -200)), CPoint(500, -200));
    flow.SetMediaId(7);
    EXPECT_EQ(flow.GetConnectionPoint(out, CPoint(900, -200)), CPoint(500, -250));

    // Indexed by media kind 0 to 10: the kinds whose process symbol has a supplement band.
    const bool supplement[] = {false, false, true, true, false, true, true, false, true, true, false};
    for (WORD kind = 0; kind < 11; ++kind)
        EXPECT_EQ(CFlowComp::HasSupplementBand(kind), supplement[kind]) << kind;

    data.SetShadowDepth(6);
    flow.SetShadowDepth(6);
    EXPECT_FALSE(data.HasShadow(TRUE)) << "not filled";
    EXPECT_TRUE(flow.HasShadow(TRUE)) << "filled or not";
    EXPECT_FALSE(flow.HasShadow(FALSE));

    flow.SetName("Step");
    flow.SetSupplement("note");
    CString number;
    // The number read back is the name itself, and clearing it reports no change.
    flow.GetNumber(number);
    EXPECT_EQ(number, CString("Step"));
    EXPECT_FALSE(flow.ClearNumber(0));
    // With the flag FALSE, "NOTE" matches the supplement "note", and the replacement sets the
    // whole supplement to "memo".
    EXPECT_TRUE(flow.FindObjectText("NOTE", FALSE));
    EXPECT_TRUE(flow.ReplaceObjectText("NOTE", "memo", FALSE));
    EXPECT_EQ(flow.GetSupplement(), CString("memo"));
    // A data symbol built from only an id and a box has no text until SetText.
    EXPECT_FALSE(data.HasText());
    data.SetText("t");
    EXPECT_TRUE(data.HasText());
    // Each kind answers only its own export kind: 2 for data symbols, 4 for process symbols.
    EXPECT_TRUE(data.IsExportKind(2));
    EXPECT_FALSE(data.IsExportKind(4));
    EXPECT_TRUE(flow.IsExportKind(4));
    EXPECT_FALSE(flow.IsExportKind(2));
}

} // namespace MediaCompTest
