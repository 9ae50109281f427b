// CDrawingPass: the guard of a stretch that draws a document's objects and changes nothing (a
// repaint, a printed page, a picture of the document). While it lives the model may keep what it
// works out once for the drawing of many objects; it is let go of when the guard goes.
#pragma once

#include "document/BaseDoc.h"

class CDrawingPass
{
public:
    explicit CDrawingPass(CBaseDoc& document) : m_document(document) { m_document.BeginDrawingPass(); }
    ~CDrawingPass() { m_document.EndDrawingPass(); }
    CDrawingPass(const CDrawingPass&) = delete;
    CDrawingPass& operator=(const CDrawingPass&) = delete;

private:
    CBaseDoc& m_document;
};
