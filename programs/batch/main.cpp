// DOZEZADO.EXE, the batch-distillation simulator the batch window starts in the program folder: it reads
// TO_BATCH.DAT there and writes FROM_BATCH.DAT. An optional argument names another folder to work in.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "BatchRun.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string folder = argc > 1 ? std::string(argv[1]) : fs::current_path(ec).string();
    // The UNIFAC parameter files lie beside the program.
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv[0], ec);
    std::string message;
    const int rc = mixtherm::batch::RunBatchProgram(folder, self.parent_path().string(), message);
    if (rc != mixtherm::batch::kBatchDone) std::cerr << "DOZEZADO.EXE: " << message << "\n";
    return rc;
}
