// Pasting into a model as the paste command does.
#pragma once

#include "tests/document/DocumentTestSupport.h"

#include "document/BaseDoc.h"
#include "document/UndoStep.h"

#include <gtest/gtest.h>

#include <vector>

// Pastes what the clipboard holds into the document in one undo step: the pasted objects in the
// order they were placed, as a view of the document is given them to select.
inline std::vector<CObject*> Paste(CBaseDoc& doc)
{
    SelectionView view;
    doc.AddView(&view);
    {
        CUndoStep step(&doc);
        EXPECT_TRUE(doc.PasteObjects(100, -1000));
    }
    doc.RemoveView(&view);
    return view.m_selection;
}
