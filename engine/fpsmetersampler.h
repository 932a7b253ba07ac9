#pragma once

#include <QColor>
#include <QImage>

#include <array>

// The measuring state of the frame-rate meter: counts frames, turns them into a
// frames-per-second sample at least every 500 ms, keeps the last 256 samples
// and draws them as a history graph. Sample values are in 1/256 fps. Times are
// milliseconds of a monotonic clock, given by the caller.
class FpsMeterSampler
{
public:
    static constexpr int SampleCount = 256;
    static constexpr int SampleInterval = 500;

    explicit FpsMeterSampler(qint64 now);

    // Counts one frame; returns true when it completed a sample.
    bool addFrame(qint64 now);

    double fps() const;
    int sample(int index) const;
    int scaleMaximum() const;

    // Draws the samples right to left into a width x height image, the graph
    // spanning at least 0 to 100 fps with a line at 60 fps.
    QImage drawGraph(int width, int height, const QColor& background,
                     const QColor& target, const QColor& samples);

private:
    qint64 m_lastSampleTime;
    double m_fps = 0.0;
    int m_frameCount = 0;
    int m_scaleMaximum = 256;
    std::array<int, SampleCount> m_samples {};
};
