#pragma once

// Stores the value when it differs from the field's; whether it did.
template<typename T>
bool assignChanged(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}
