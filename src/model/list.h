#pragma once
// A list used from index 1: element 0 exists and is never used, so the upper
// bound equals the number of entries. Access outside 0..upperBound is checked:
// a read gives the type's zero value and a write goes nowhere, never undefined
// behaviour.
#include <QVector>

template <typename T>
class List {
public:
    List() : m_items(1, T{}) {}

    qsizetype upperBound() const { return m_items.size() - 1; }
    bool inRange(qsizetype i) const { return i >= 1 && i < m_items.size(); }

    void append(const T &value) { m_items.append(value); }
    void clear() { m_items.resize(1); m_items[0] = T{}; }
    void reserve(qsizetype n) { m_items.reserve(n + 1); }

    T at(qsizetype i) const { return (i >= 0 && i < m_items.size()) ? m_items[i] : T{}; }
    // at() without the copy, for loops over long passages: outside
    // 0..upperBound a reference to the type's zero value.
    const T &cref(qsizetype i) const
    {
        static const T zero{};
        return (i >= 0 && i < m_items.size()) ? m_items[i] : zero;
    }
    T operator[](qsizetype i) const { return at(i); }
    void set(qsizetype i, const T &value)
    {
        if (inRange(i))
            m_items[i] = value;
    }

    // Entries 1..upperBound, for range-for loops.
    auto begin() const { return m_items.cbegin() + 1; }
    auto end() const { return m_items.cend(); }

    bool operator==(const List &other) const { return m_items == other.m_items; }
    bool operator!=(const List &other) const { return !(*this == other); }

    // Copies the entries. The two lists share their storage until either is
    // changed (copy-on-write), so a long list is copied in no time and a
    // change to one is never seen in the other.
    void copyFrom(const List &other) { m_items = other.m_items; }
    // Exchanges the entries of the two lists.
    void swap(List &other) noexcept { m_items.swap(other.m_items); }

private:
    QVector<T> m_items;
};
