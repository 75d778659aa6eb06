#pragma once

#include <string>
#include <vector>

// One step of a run as it was drawn: the simulated time and the three
// phasor tips in panel units, in the single precision handed to the panels.
struct StepRow {
    double t = 0;
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    float xsum = 0;
    float ysum = 0;
};

// The steps of one run, recorded as they are drawn. The storage for a whole
// run is taken when the run starts, so recording a step never allocates.
class RunRecord {
public:
    static constexpr int MaxSteps = 10000;

    RunRecord() { rows_.reserve(MaxSteps); }

    void add(const StepRow& row)
    {
        if (rows_.size() < MaxSteps)
            rows_.push_back(row);
    }
    const std::vector<StepRow>& rows() const { return rows_; }

private:
    std::vector<StepRow> rows_;
};

// The record as CSV for a spreadsheet: the header "t,x1,y1,x2,y2,xsum,ysum",
// then a line a step, every value with 9 significant digits (enough to read
// the same single-precision value back) and a point as the decimal
// separator whatever the locale.
std::string csvText(const RunRecord& record);
