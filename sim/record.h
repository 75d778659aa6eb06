#pragma once

#include "sim/step.h"

#include <string>
#include <vector>

// The steps of one run, recorded as they are drawn. The storage for a whole
// run is taken when the run starts, so recording a step never allocates.
class RunRecord {
public:
    RunRecord() { rows_.reserve(StepsPerRun); }

    void add(const StepPoints& row)
    {
        if (rows_.size() < static_cast<std::size_t>(StepsPerRun))
            rows_.push_back(row);
    }
    const std::vector<StepPoints>& rows() const { return rows_; }

private:
    std::vector<StepPoints> rows_;
};

// The record as CSV for a spreadsheet: the header "t,x1,y1,x2,y2,xsum,ysum",
// then a line a step, every value with 9 significant digits (enough to read
// the same single-precision value back) and a point as the decimal
// separator whatever the locale.
std::string csvText(const RunRecord& record);
