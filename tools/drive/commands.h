#pragma once

#include <map>
#include <string>

#include "drive/driver.h"
#include "engine/io/json.h"

namespace zedivi::drive {

/// Thrown by a command that cannot read its arguments; the answer then gives its usage.
struct BadArguments {};

/// The text commands of a driver.
class Commands : public Lifetime {
 public:
  /// Takes the rest of the line. Returns the members to add to the answer, or throws.
  using Handler = Function<Json(const std::string& arguments)>;

  /// Make it before the driver starts.
  explicit Commands(Driver& driver);

  /// `usage` starts with the command's word, as in "click X Y".
  void Add(std::string usage, Handler handler);
  /// For a command that answers nothing but "ok".
  void AddAction(std::string usage, Function<void(const std::string& arguments)> action);

  Json Run(const std::string& line);

  Driver& driver;

 private:
  struct Command {
    std::string usage;
    Handler handler;
  };

  std::map<std::string, Command> commands_;
};

// Each file of commands has a function here, which the constructor calls.
void AddInputCommands(Commands& commands);
void AddInspectionCommands(Commands& commands);
void AddGameCommands(Commands& commands);
void AddGotoCommand(Commands& commands);
void AddAdCommands(Commands& commands);

}  // namespace zedivi::drive
