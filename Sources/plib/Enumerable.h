#pragma once

#include <memory>
#include <vector>

namespace plib {

/// A position in a sequence. It may only be compared with cursors of the same sequence.
template <class T>
class IEnumerableCursor {
public:
    virtual ~IEnumerableCursor() = default;

    /// The address of the iterator behind this cursor.
    virtual const void* internalptr() const = 0;
    virtual bool equals(const IEnumerableCursor& other) const = 0;
    virtual const T& operator*() const = 0;
    virtual void operator++() = 0;

    bool operator==(const IEnumerableCursor& other) const { return equals(other); }
};

/// The cursor that sequences hand out by value. Its copies share one position.
template <class T>
class EnumerableCursor final : public IEnumerableCursor<T> {
public:
    explicit EnumerableCursor(std::shared_ptr<IEnumerableCursor<T>> inner) : inner(std::move(inner)) {}

    const void* internalptr() const override { return inner->internalptr(); }
    bool equals(const IEnumerableCursor<T>& other) const override { return inner->equals(other); }
    const T& operator*() const override { return **inner; }
    void operator++() override { ++*inner; }

private:
    std::shared_ptr<IEnumerableCursor<T>> inner;
};

/// A read-only sequence that does not tell what container it comes from.
template <class T>
class IEnumerable {
public:
    virtual ~IEnumerable() = default;

    virtual EnumerableCursor<T> begin() const = 0;
    virtual EnumerableCursor<T> end() const = 0;

    /// Whether nothing is left to walk.
    bool empty() const { return begin() == end(); }
};

/// A cursor over the iterator of a standard container.
template <class Container>
class StandardContainerCursor final : public IEnumerableCursor<typename Container::value_type> {
    using T = typename Container::value_type;
    using Iterator = typename Container::const_iterator;

public:
    StandardContainerCursor(const Container& container, bool atBegin)
        : iterator(atBegin ? container.begin() : container.end())
    {
    }

    const void* internalptr() const override { return &iterator; }
    bool equals(const IEnumerableCursor<T>& other) const override
    {
        return iterator == *static_cast<const Iterator*>(other.internalptr());
    }
    const T& operator*() const override { return *iterator; }
    void operator++() override { ++iterator; }

private:
    Iterator iterator;
};

/// A sequence over its own copy of a standard container.
template <class Container>
class StandardContainerWrapper final : public IEnumerable<typename Container::value_type> {
    using Cursor = EnumerableCursor<typename Container::value_type>;

public:
    explicit StandardContainerWrapper(const Container& source) : container(source) {}
    StandardContainerWrapper(const StandardContainerWrapper&) = delete;

    Cursor begin() const override { return beginCursor; }
    Cursor end() const override { return endCursor; }

private:
    const Container container;
    const Cursor beginCursor{std::make_shared<StandardContainerCursor<Container>>(container, true)};
    const Cursor endCursor{std::make_shared<StandardContainerCursor<Container>>(container, false)};
};

template <class Container>
std::shared_ptr<IEnumerable<typename Container::value_type>> make_enumerable(const Container& container)
{
    return std::make_shared<StandardContainerWrapper<Container>>(container);
}

/// The sequence that interfaces take and return. It is walked once: all its copies and cursors share
/// one position, so a second walk finds nothing.
template <class T>
class Enumerable final : public IEnumerable<T> {
public:
    Enumerable(const std::vector<T>& elements) : inner(make_enumerable(elements)) {}

    EnumerableCursor<T> begin() const override { return inner->begin(); }
    EnumerableCursor<T> end() const override { return inner->end(); }

private:
    std::shared_ptr<IEnumerable<T>> inner;
};

} // namespace plib
