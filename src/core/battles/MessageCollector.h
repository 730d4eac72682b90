#pragma once
// A silent front end that keeps the message boxes shown to it, for loads run to check a file.

#include <string>
#include <vector>

#include "frontend/SilentFrontend.h"

namespace ov {

class MessageCollector : public SilentFrontend {
 public:
  std::vector<std::string> Messages;  // "caption: text"
  void MessageBox(const std::string& caption, const std::string& text) override {
    Messages.push_back(caption + ": " + text);
  }
};

}  // namespace ov
