#pragma once

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

namespace zublib::Collections {

/// A list that reuses its slots, and removes by moving the last item into the gap.
template <class T>
class FastArray {
public:
    /// Walks the positions that were live when the walk began, so the list may change meanwhile: it sees items that
    /// are replaced, a default value where one was removed, and none that is added. It yields copies for that reason.
    class Enumerator {
    public:
        explicit Enumerator(const FastArray& list) : list_(&list), end_(list.size) {}

        T operator*() const { return list_->arr[position_]; }
        Enumerator& operator++() { return ++position_, *this; }
        bool operator==(std::default_sentinel_t) const { return position_ >= std::min(end_, list_->capacity); }

    private:
        const FastArray* list_;
        int position_ = 0;
        int end_;
    };

    FastArray() = default;
    explicit FastArray(int reserved) { arr.reserve(std::max(reserved, 1)); }
    explicit FastArray(std::vector<T> collection)
        : arr(std::move(collection)), size(static_cast<int>(arr.size())), capacity(size) {}

    int Count() const { return size; }
    /// Checked against the slots, not against the live count.
    T& operator[](int index) { return arr.at(index); }
    const T& operator[](int index) const { return arr.at(index); }

    void Add(T item) {
        if (size < capacity) {
            arr[size] = std::move(item);
        } else {
            arr.push_back(std::move(item));
            ++capacity;
        }
        ++size;
    }
    void AddOnce(T item) {
        if (!Contains(item)) Add(std::move(item));
    }
    template <class Range>
    void AddRange(const Range& items) {
        for (const auto& item : items) Add(item);
    }
    template <class Range>
    void AddRangeOnce(const Range& items) {
        for (const auto& item : items) AddOnce(item);
    }

    /// Ignores an index that is not live.
    void RemoveAt(int index) {
        if (index < 0 || index >= size) return;
        T last = Pop();
        if (index < size) arr[index] = std::move(last);
    }
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        RemoveAt(index);
        return index >= 0;
    }
    /// The default value when the list is empty.
    T Pop() { return size == 0 ? T{} : std::exchange(arr[--size], T{}); }
    void Clear() {
        arr.clear();
        size = capacity = 0;
    }

    /// -1 when the item is not in the list.
    int IndexOf(const T& item) const {
        for (int i = 0; i < size; ++i)
            if (arr[i] == item) return i;
        return -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// The live items, for a fast walk during which the list does not change.
    std::span<const T> Items() const { return {arr.data(), static_cast<std::size_t>(size)}; }
    Enumerator GetEnumerator() const { return Enumerator(*this); }
    Enumerator begin() const { return GetEnumerator(); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::vector<T> arr;
    int size = 0;
    int capacity = 0;
};

}  // namespace zublib::Collections

using zublib::Collections::FastArray;
