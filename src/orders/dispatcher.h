#pragma once
namespace vantrel {
void dispatch_order();
} // namespace vantrel
