// A faulty batch-distillation simulator, for tests only: it ends normally but its FROM_BATCH.DAT
// breaks off in the middle of the first step, as a simulator that crashed while writing would leave it.
#include <fstream>

int main() {
    std::ofstream out("FROM_BATCH.DAT", std::ios::binary);
    out << "broken simulator\r\n$T\r\n3,5\r\n1,20\r\n.5,.3,.2\r\n";
    return 0;
}
