// The XML import dialog's folder search: folders of 10 and 1,000 CT-e files (about 5 kB each,
// named by their access keys), ms to find and read the file of one key, beside a bare reference
// doing the least the same work needs: the folder listed (std::filesystem), the names holding
// the key kept, the match read whole.
// Goal: at most 3x the bare reference, and flat from 10 to 1,000 files.

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fixtures/DocumentosFornecedor.h"
#include "purchase/U_Dados_XML_Novo.h"

using Clock = std::chrono::steady_clock;

namespace {

QString chave(int i) { return QStringLiteral("4115031122233300018157001%1").arg(i, 19, 10, QLatin1Char('0')); }

std::string bare(const std::string& pasta, const std::string& k) {
    std::string ultimo;
    for (const auto& e : std::filesystem::directory_iterator(pasta)) {
        const std::string nome = e.path().filename().string();
        if (nome.size() > 4 && nome.compare(nome.size() - 4, 4, ".xml") == 0 && nome.find(k) != std::string::npos && e.is_regular_file())
            ultimo = std::max(ultimo, nome);
    }
    std::ifstream f(pasta + "/" + ultimo, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace

int main() {
    const QByteArray xml = fakes::DocumentoCTe(fakes::CTe200{});
    double razaoMaior = 0;
    for (int n : {10, 1000}) {
        QTemporaryDir pasta;
        for (int i = 0; i < n; ++i) {
            QFile f(pasta.filePath(QStringLiteral("cte-") + chave(i) + QStringLiteral("-procCTe.xml")));
            f.open(QIODevice::WriteOnly);
            f.write(xml);
        }
        const int repeticoes = std::max(20, 20000 / n);
        const QString procurada = chave(n / 2);
        size_t soma = 0;
        auto t0 = Clock::now();
        for (int r = 0; r < repeticoes; ++r) soma += size_t(purchase::LocalizaXmlPorChave(pasta.path(), procurada).xml.size());
        auto t1 = Clock::now();
        for (int r = 0; r < repeticoes; ++r) soma += bare(pasta.path().toStdString(), procurada.toStdString()).size();
        auto t2 = Clock::now();
        const double nossa = std::chrono::duration<double, std::milli>(t1 - t0).count() / repeticoes;
        const double nua = std::chrono::duration<double, std::milli>(t2 - t1).count() / repeticoes;
        std::printf("%4d files: ours %.3f ms per search, bare %.3f ms (%zu bytes read)\n", n, nossa, nua, soma);
        razaoMaior = std::max(razaoMaior, nossa / nua);
    }
    std::printf("ratio %.2f (ours/bare ms per folder search, the larger of 10 and 1,000 files)\n", razaoMaior);
    return 0;
}
