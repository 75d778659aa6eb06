/*
 * Writes a run record as CSV text, one line per recorded step: its time, then the six coordinates,
 * each after a comma.
 */
#include "sim/record.h"

#include "sim/numbers.h"

namespace {

void append(std::string& text, double value)
{
    text += significantText(value, 9);
}

} // namespace

std::string csvText(const RunRecord& record)
{
    std::string text = "t,x1,y1,x2,y2,xsum,ysum\n";
    // About 96 bytes per row are reserved up front, so appending rarely reallocates.
    text.reserve(text.size() + record.rows().size() * 96);
    for (const StepPoints& row : record.rows()) {
        append(text, row.t);
        for (const float value : {row.x1, row.y1, row.x2, row.y2, row.xsum, row.ysum}) {
            text += ',';
            append(text, value);
        }
        text += '\n';
    }
    return text;
}
