// Codes read by the station's serial bar-code reader into the modality screen, 10 and 1,000 of
// them written to a pseudo-terminal one after the other while the line is open as the clerk opens
// it: microseconds from the write to the code in the page's edit, beside a bare read of the same
// bytes from another terminal put into a lone edit of the same size and painted (a code the
// clerk does not see is not read), with the statements per code and per configuration of the
// port. Needs the test cluster (scripts/pg start test) and its template database.
// Goal: no statement per code, one for the parameters per configuration.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>

#include <poll.h>

#include <chrono>
#include <cstdio>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "ModalidadeBench.h"
#include "fixtures/PtyFalso.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace {

const char kQuem[] = "serial_reader";

// A Banco do Brasil slip line of title 99801.
const char kTitulo[] = R"SQL(
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_empresa_local, codigo_fornecedor, data_emissao,
  data_vencimento, valor) VALUES (99801, 'L-1', 1, 99501, date '2026-12-01', date '2026-12-31', 100);
INSERT INTO velmo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade,
  modalidade_pagamento, descricao_modalidade, codigo_indice) VALUES (99801, 99801, 100, 1, '31', 'Pagamento de Títulos', 1);
)SQL";

QByteArray codigo(int i) { return QByteArray("0019497550000012345") + QByteArray::number(1000000000LL + i).rightJustified(25, '0'); }

}  // namespace

int main(int argc, char** argv) {
    qputenv("ClientName", "BENCH LEITOR");
    bench::Aplicacao app(argc, argv);
    testdb::PtyFalso pty;
    bench::Biblioteca lib("velmo_bench_leitor", kQuem,
                          std::string(kTitulo) + bench::titulosPagarVisiveis() +
                              "INSERT INTO velmo_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, bits_segundos_leitor, "
                              "bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) VALUES (1, 'BENCH LEITOR', '" +
                              pty.Dispositivo().toStdString() + "', 9600, 8, 1, 'Nenhum', 'Nenhum');",
                          1);
    auto& db = lib.db();
    auto* lista = platform::ui::Form::Create<payables::TF_Titulo_Pagar>(nullptr);
    lista->Q_TituloPagar->ParamByName(QStringLiteral("empresa")).setValue(1);
    lista->Q_TituloPagar->ParamByName(QStringLiteral("Chave")).setValue(99801);
    lista->Show();
    auto* d = lista->Detalhe;
    d->PreparaAlteracao(lista->Q_TituloPagar);
    d->Show();
    d->AbreModalidades();
    if (!d->Q_Titulo_Modalidade->Locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), 99801)) {
        std::fprintf(stderr, "%s: the payment line is not listed\n", kQuem);
        return 1;
    }
    double razao = 0;
    int falha = 0;
    // The line opened with its change button, as the clerk opens it; the codes are read while it shows.
    lib.script.ExpectModal(QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade"), [&](platform::ui::Form& f) {
        auto& tela = static_cast<payables::TF_Titulo_Pagar_Detalhe_Modalidade&>(f);
        const auto fim = [&](int codigo) {
            falha = codigo;
            if (tela.MainTable->Editing()) tela.MainTable->Cancel();
            f.SetModalResult(platform::ui::mrCancel);
        };
        // One configuration of the port, as the screen's showing does.
        const long long antesConfig = db.log().count();
        tela.ConfiguraLeitor();
        const long long porConfig = db.log().count() - antesConfig;
        if (!tela.ComPortLeitor->Connected()) {
            std::fprintf(stderr, "%s: the reader's port did not open\n", kQuem);
            return fim(1);
        }
        auto* edit = tela.Componente<QLineEdit>(QStringLiteral("edtCodBarBB"));
        const auto espera = [](const std::function<bool()>& pronto) {
            QElapsedTimer prazo;
            prazo.start();
            while (!pronto() && prazo.elapsed() < 20000) {
                QEventLoop laco;
                laco.processEvents(QEventLoop::WaitForMoreEvents, 50);
            }
            return pronto();
        };
        // The screen shown and painted before the first code, as the clerk sees it.
        {
            QElapsedTimer quieto;
            quieto.start();
            while (quieto.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        for (int n : {10, 1000}) {
            const long long antes = db.log().count();
            QElapsedTimer t;
            double tela_us = 0;
            for (int i = 0; i < n; ++i) {
                const QByteArray c = codigo(i);
                t.start();
                pty.Escreve(c + "\r\n");
                if (!espera([&] { return edit->text().toLatin1() == c; })) {
                    std::fprintf(stderr, "%s: code %d not read\n", kQuem, i);
                    return fim(1);
                }
                tela_us += double(t.nsecsElapsed()) / 1000;
            }
            const long long comandos = db.log().count() - antes;

            // The least work of the same: the same bytes read bare from a second terminal, the
            // reader's side waiting on poll, each code put into a lone edit of the same size in a
            // window of its own and painted there at once.
            testdb::PtyFalso cru;
            const int fd = ::open(cru.Dispositivo().toLocal8Bit().constData(), O_RDONLY | O_NOCTTY);
            QWidget janela;
            QLineEdit sozinho(&janela);
            sozinho.setGeometry(QRect(QPoint(0, 0), edit->size()));
            janela.resize(edit->size());
            janela.show();
            QApplication::processEvents();
            double cru_us = 0;
            char buf[256];
            for (int i = 0; i < n; ++i) {
                const QByteArray c = codigo(i) + "\r\n";
                t.start();
                cru.Escreve(c);
                QByteArray lidos;
                while (lidos.size() < c.size()) {
                    pollfd p{fd, POLLIN, 0};
                    ::poll(&p, 1, 20000);
                    const ssize_t r = ::read(fd, buf, sizeof buf);
                    if (r <= 0) break;
                    lidos.append(buf, r);
                }
                sozinho.setText(QString::fromLatin1(lidos.trimmed()));
                sozinho.repaint();
                cru_us += double(t.nsecsElapsed()) / 1000;
            }
            ::close(fd);
            razao = tela_us / cru_us;
            std::printf("%s: %d codes: %.1f us from write to edit per code (%.2f statements per code), bare %.1f us; "
                        "%lld statements per configuration\n",
                        kQuem, n, tela_us / n, double(comandos) / n, cru_us / n, porConfig);
        }
        fim(0);
    });
    // The payment tab chosen, then its change button pressed, as the clerk reaches the line.
    d->PageControl1->setCurrentWidget(d->TabSheet4);
    if (!d->SpeedButton2->Press()) {
        std::fprintf(stderr, "%s: the payment line's change button cannot be pressed\n", kQuem);
        return 1;
    }
    for (const QString& f : lib.script.failures) std::fprintf(stderr, "%s: %s\n", kQuem, qPrintable(f));
    if (!lib.script.Done()) std::fprintf(stderr, "%s: the line's screen was not shown\n", kQuem);
    if (falha || !lib.script.Done()) return 1;
    lista->Free();
    std::printf("ratio %.2f (ours/bare pty read and a lone edit painted, 1,000 codes)\n", razao);
    return 0;
}
