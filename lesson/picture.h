#pragma once

struct StepTaken;
struct WaveParameters;

// What a lesson draws, on whatever shows it: the page's scene of rasters or
// the window's panels. The lesson decides when; the picture knows how.
class LessonPicture {
public:
    // Clears the panels into empty graph paper, with the markers where a run
    // with these parameters starts.
    virtual void drawGraphPaper(const WaveParameters& p) = 0;
    // The envelope of the sum, beneath what comes after it.
    virtual void drawEnvelope(const WaveParameters& p) = 0;
    // A point in each panel, and each marker on its newest point.
    virtual void drawStep(const StepTaken& step) = 0;

protected:
    ~LessonPicture() = default;
};
