/*
 * Computes, from a start pose and an end position, the distance between them, the angle between
 * the start's heading and the target, and the side on which the target lies. Each setter
 * overwrites its changed flag with whether its own values differed, and updateInformations()
 * recomputes only when one of the flags is set. The getters return the last computed values.
 */
#include "engine/aioperations.h"

#include <QtGlobal>

#include <cmath>

namespace {

// The comparison is exact, so any difference at all counts as a change.
bool storeIfChanged(float& x, float& y, float& rotation, float newX, float newY, float newRotation)
{
    if (x == newX && y == newY && rotation == newRotation)
        return false;
    x = newX;
    y = newY;
    rotation = newRotation;
    return true;
}

} // namespace

void AIOperations::setStartPosition(float x, float y, float rotation)
{
    m_startChanged = storeIfChanged(m_startX, m_startY, m_startRotation, x, y, rotation);
}

void AIOperations::setEndPosition(float x, float y, float rotation)
{
    m_endChanged = storeIfChanged(m_endX, m_endY, m_endRotation, x, y, rotation);
}

void AIOperations::updateInformations()
{
    if (!m_startChanged && !m_endChanged)
        return;
    m_dx = m_endX - m_startX;
    m_dy = m_endY - m_startY;
    // Degrees to radians: 90 gives about 1.5707964.
    const float angle = m_startRotation / 180.0f * 3.1415927f;
    const float s = std::sin(angle);
    const float c = std::cos(angle);
    // The heading is (c, -s). At rotation 0, with the target at (10, 0), dot is 10 and the
    // difference is 0 degrees.
    const float dot = c * m_dx - s * m_dy;
    m_distance = getPythagoras(m_dx, m_dy);
    // This is 1 up to rounding; dividing by it keeps k a cosine.
    const float headingLength = getPythagoras(s, c);
    // On the target itself the angle is undefined: it counts as straight ahead.
    if (m_distance == 0.0f) {
        m_rotationDifference = 0;
    } else {
        const float k = dot / (m_distance * headingLength);
        // qBound keeps rounding past ±1 from turning acos into NaN, and near-1 values snap to
        // exactly 0. At rotation 0, a target at (0, 10) gives k = 0, which is 90 degrees.
        m_rotationDifference = qFuzzyCompare(k, 1.0f) ? 0.0f : std::acos(qBound(-1.0f, k, 1.0f)) * 57.295776f;
    }
    m_differentDirections = dot <= 0.0f;
    // For that same target at (0, 10), -0·0 <= 1·10 holds, so it rotates right.
    m_rotateRight = -s * m_dx <= c * m_dy;
}

float AIOperations::getDistanceBetween2Points() const { return m_distance; }

float AIOperations::getRotationDifferenceBetween2Points() const { return m_rotationDifference; }

bool AIOperations::shouldAttackerRotateRight() const { return m_rotateRight; }

bool AIOperations::hasDifferentDirections() const { return m_differentDirections; }

float AIOperations::getPythagoras(float a, float b)
{
    return std::sqrt(a * a + b * b);
}

float AIOperations::getSquare(float a, float b)
{
    // Squares in double and rounds once to float; there is no square root.
    return float(double(a) * double(a) + double(b) * double(b));
}
