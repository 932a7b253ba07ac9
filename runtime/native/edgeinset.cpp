/*
 * Holds the four safe-area insets and compares them member by member with exact float equality.
 */
#include "runtime/native/edgeinset.h"

EdgeInset::EdgeInset(float top, float left, float bottom, float right)
    : top(top)
    , left(left)
    , bottom(bottom)
    , right(right)
{
}

bool EdgeInset::operator==(const EdgeInset& other) const
{
    return top == other.top && left == other.left && bottom == other.bottom && right == other.right;
}

bool EdgeInset::operator!=(const EdgeInset& other) const
{
    return !(*this == other);
}
