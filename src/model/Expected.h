#pragma once

#include <optional>
#include <string>
#include <utility>

namespace zirkota {

// What a fallible step returns, from the PNG encoder up to the outputs and the
// renderer: a value, or the one-line reason it could not be had. A Status is
// the same without a value.
template <class T>
class Expected {
  public:
    Expected(T value) : value_(std::move(value)) {}
    static Expected Failure(std::string reason) { return Expected(std::move(reason), 0); }

    explicit operator bool() const { return value_.has_value(); }
    const T& operator*() const& { return *value_; }
    T& operator*() & { return *value_; }
    T&& operator*() && { return std::move(*value_); }
    const T* operator->() const { return &*value_; }
    T* operator->() { return &*value_; }
    const std::string& Error() const { return error_; }

  private:
    Expected(std::string reason, int) : error_(std::move(reason)) {}
    std::optional<T> value_;
    std::string error_;
};

class Status {
  public:
    Status() = default;
    static Status Failure(std::string reason) { return Status(std::move(reason)); }

    explicit operator bool() const { return !failed_; }
    const std::string& Error() const { return error_; }

  private:
    explicit Status(std::string reason) : failed_(true), error_(std::move(reason)) {}
    bool failed_ = false;
    std::string error_;
};

}  // namespace zirkota
