#pragma once

#include "plib/Error.h"

#include <gmock/gmock.h>

/// Expects the statement to throw a `plib::error` whose message holds `text`.
#define EXPECT_ERROR(statement, text)                                                                        \
    EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<plib::error>(testing::HasSubstr(text)))
