#include "engine/fpsmetersampler.h"

#include <algorithm>

namespace {

constexpr int MinimumScale = 100 * 256;
constexpr int ScaleHeadroom = 4 * 256;

qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 quotient = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

void fillRun(QImage& image, int row, int from, int to, QRgb colour)
{
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
    std::fill(line + from, line + to, colour);
}

} // namespace

FpsMeterSampler::FpsMeterSampler(qint64 now)
    : m_lastSampleTime(now)
{
}

bool FpsMeterSampler::addFrame(qint64 now)
{
    ++m_frameCount;
    const qint64 elapsed = now - m_lastSampleTime;
    if (elapsed < SampleInterval)
        return false;
    m_fps = m_frameCount / (elapsed / 1000.0);
    std::move_backward(m_samples.begin(), m_samples.end() - 1, m_samples.end());
    m_samples[0] = static_cast<int>(256 * m_fps);
    m_scaleMaximum = std::max(m_scaleMaximum, m_samples[0] + ScaleHeadroom);
    m_lastSampleTime = now;
    m_frameCount = 0;
    return true;
}

double FpsMeterSampler::fps() const
{
    return m_fps;
}

int FpsMeterSampler::sample(int index) const
{
    return m_samples.at(index);
}

int FpsMeterSampler::scaleMaximum() const
{
    return m_scaleMaximum;
}

QImage FpsMeterSampler::drawGraph(int width, int height, const QColor& background,
                                  const QColor& target, const QColor& samples)
{
    QImage image(width, height, QImage::Format_ARGB32);
    m_scaleMaximum = std::max(m_scaleMaximum, MinimumScale);
    const qint64 scale = m_scaleMaximum;

    // Background in bands of 10 fps, every other band lighter; row r from the
    // bottom stands for the value r * step.
    const qint64 step = scale / height;
    const QRgb plain = background.rgba();
    const QRgb light = background.lighter(150).rgba();
    for (int r = 0; r < height; ++r) {
        const qint64 wholeFps = r * step / 256;
        fillRun(image, height - 1 - r, 0, width, (wholeFps / 10) % 2 ? light : plain);
    }

    // Row from the top for a value in 1/256 fps.
    const auto rowOf = [height, scale](qint64 value) {
        return floorDiv(qint64(height - 1) * 256 - floorDiv(value * height * 256, scale), 256);
    };

    const qint64 targetRow = rowOf(60 * 256);
    if (targetRow >= 0 && targetRow < height)
        fillRun(image, int(targetRow), 0, width, target.rgba());

    // Newest sample at the right edge; each column joins the previous one with a
    // vertical run. Columns beyond the kept samples sit on the top row.
    const QRgb sampleRgb = samples.rgba();
    qint64 previousRow = rowOf(m_samples[0]);
    for (int i = 0; i < width; ++i) {
        const qint64 row = i < SampleCount ? rowOf(m_samples[i]) : 0;
        const qint64 top = std::max<qint64>(std::min(previousRow, row), 0);
        const qint64 bottom = std::min<qint64>(std::max(previousRow, row), height - 1);
        const int column = width - 1 - i;
        for (qint64 y = top; y <= bottom; ++y)
            reinterpret_cast<QRgb*>(image.scanLine(int(y)))[column] = sampleRgb;
        previousRow = row;
    }
    return image;
}
