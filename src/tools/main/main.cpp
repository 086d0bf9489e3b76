// Placeholder until the content build lands: makes the output folder.
#include <filesystem>
#include <string>
int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "build") std::filesystem::create_directories(argv[3]);
  return 0;
}
