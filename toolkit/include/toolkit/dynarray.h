#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

template <class T> class DynArray;

template <class T> struct IsDynArray : std::false_type {};
template <class T> struct IsDynArray<DynArray<T>> : std::true_type {};

// A reference-counted dynamic array in the layout that foreign array code reads: the variable
// is one pointer, null for the empty array, otherwise pointing at element 0, preceded by two
// pointer-sized words: the reference count, then the length. Elements are integers or
// further DynArrays (rows), so that all-zero bytes are a valid element and elements move
// bytewise.
template <class T> class DynArray {
    static_assert(std::is_integral_v<T> || IsDynArray<T>::value,
                  "elements must be integers or rows");

public:
    DynArray() = default;
    DynArray(const DynArray& other) noexcept : data_(other.data_) { addReference(); }
    DynArray(DynArray&& other) noexcept : data_(std::exchange(other.data_, nullptr)) {}
    DynArray& operator=(DynArray other) noexcept {
        std::swap(data_, other.data_);
        return *this;
    }
    ~DynArray() { Release(); }

    std::intptr_t Length() const { return data_ ? header()->length : 0; }
    T& operator[](std::intptr_t index) { return data_[index]; }
    const T& operator[](std::intptr_t index) const { return data_[index]; }

    // The pointer value itself, as foreign code receives an array.
    T* Data() const { return data_; }
    // The variable's own address, for foreign code that takes an array by reference.
    T** Address() { return &data_; }

    // Keeps the first min(old, length) elements and zero-fills the rest; the array is then
    // the only reference to its block. Length 0 releases it.
    void SetLength(std::intptr_t length);

    // Drops this reference; the last one frees the block, releasing rows first.
    void Release() noexcept;

private:
    struct Header {
        std::intptr_t referenceCount;
        std::intptr_t length;
    };

    Header* header() const { return reinterpret_cast<Header*>(data_) - 1; }
    std::atomic_ref<std::intptr_t> referenceCount() const {
        return std::atomic_ref<std::intptr_t>(header()->referenceCount);
    }
    void addReference() noexcept {
        if (data_)
            referenceCount().fetch_add(1);
    }
    static T* allocate(std::intptr_t length, void* previous);

    T* data_ = nullptr;
};

template <class T> T* DynArray<T>::allocate(std::intptr_t length, void* previous) {
    static_assert(sizeof(Header) % alignof(T) == 0);
    constexpr auto maximum = (PTRDIFF_MAX - sizeof(Header)) / sizeof(T);
    if (length < 0 || static_cast<std::size_t>(length) > maximum)
        throw std::bad_array_new_length();
    void* block =
        std::realloc(previous, sizeof(Header) + static_cast<std::size_t>(length) * sizeof(T));
    if (!block)
        throw std::bad_alloc();
    return reinterpret_cast<T*>(static_cast<Header*>(block) + 1);
}

template <class T> void DynArray<T>::SetLength(std::intptr_t length) {
    if (length == 0) {
        Release();
        return;
    }
    const std::intptr_t oldLength = Length();
    const std::intptr_t kept = std::min(oldLength, length);
    if (data_ && referenceCount().load() == 1) {
        if (length < oldLength) {
            std::destroy_n(data_ + length, oldLength - length);
            header()->length = length;
        }
        data_ = allocate(length, header());
    } else {
        // Shared or empty: a block of its own, sharing the kept elements' rows.
        T* fresh = allocate(length, nullptr);
        if (kept > 0)
            std::uninitialized_copy_n(data_, kept, fresh);
        Release();
        data_ = fresh;
    }
    std::memset(static_cast<void*>(data_ + kept), 0,
                static_cast<std::size_t>(length - kept) * sizeof(T));
    *header() = Header{1, length};
}

template <class T> void DynArray<T>::Release() noexcept {
    if (!data_)
        return;
    if (referenceCount().fetch_sub(1) == 1) {
        std::destroy_n(data_, header()->length);
        std::free(header());
    }
    data_ = nullptr;
}

static_assert(sizeof(DynArray<std::int32_t>) == sizeof(void*) &&
                  std::is_standard_layout_v<DynArray<std::int32_t>>,
              "an array variable is exactly one pointer");
