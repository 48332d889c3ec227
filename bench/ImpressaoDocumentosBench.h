// The measure of a document-family print run (return notes, stand-alone invoices): each routine run
// on 10 and then 1,000 documents of the selection, milliseconds and statements per document, and the
// jobs it opened (a routine that sends each document to its plant's form opens one per form);
// beside it the same pages written without queries, and the bare side: the run's statements sent
// again through libpq plus the same pages written. Ends with the ratio line.
#pragma once

#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Reenvio.h"
#include "BenchDb.h"
#include "ImpressaoBench.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/print/DotMatrixDialogs.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/ui/Dialogs.h"

namespace bench {

// A job the routine sent: its form's geometry and its pages.
struct TrabalhoGravado {
    int linhas = 0, colunas = 0;
    platform::print::LinhasPorPolegada lpp = platform::print::LinhasPorPolegada::Seis;
    platform::print::TamanhoFonte pitch = platform::print::TamanhoFonte::S10cpp;
    std::vector<platform::print::Pagina> paginas;
};

// While it lives, every job `imp` ends, into `destino`.
class GravaTrabalhos {
public:
    GravaTrabalhos(platform::print::DotMatrixPrinter& imp, std::vector<TrabalhoGravado>& destino) {
        ligacao_ = QObject::connect(&imp, &platform::print::DotMatrixPrinter::trabalhoTerminado, [&imp, &destino](int) {
            destino.push_back({imp.TamanhoQteLinhas, imp.TamanhoQteColunas, imp.TamanhoQteLPP, imp.FonteTamanhoPadrao, imp.Paginas()});
        });
    }
    ~GravaTrabalhos() { QObject::disconnect(ligacao_); }
    GravaTrabalhos(const GravaTrabalhos&) = delete;
    GravaTrabalhos& operator=(const GravaTrabalhos&) = delete;

private:
    QMetaObject::Connection ligacao_;
};

// The pages of a job written again, call by call, on a printer of their own with the job's form.
inline void escrevePaginas(const TrabalhoGravado& t) {
    platform::print::DotMatrixPrinter p;
    p.MostrarProgresso = false;
    p.TamanhoQteLinhas = t.linhas;
    p.TamanhoQteColunas = t.colunas;
    p.TamanhoQteLPP = t.lpp;
    p.FonteTamanhoPadrao = t.pitch;
    p.Abrir();
    for (std::size_t i = 0; i < t.paginas.size(); ++i) {
        if (i > 0) p.Novapagina();
        for (const auto& c : t.paginas[i].chamadas)
            if (c.opcoes == 0)
                p.Imp(c.linha, c.coluna, c.texto);
            else
                p.ImpF(c.linha, c.coluna, c.texto, c.opcoes);
    }
    p.Fechar();
}
inline void escrevePaginas(const std::vector<TrabalhoGravado>& trabalhos) {
    for (const TrabalhoGravado& t : trabalhos) escrevePaginas(t);
}

// One entry measured: the routine, the first key of its selections (10 documents from it, then
// 1,000 after those), and the jobs a run opens, one per form it prints on (each with its set-up).
struct EntradaDocumentos {
    const char* nome;
    void (*rotina)(QObject*, platform::print::DotMatrixPrinter*);
    int primeiraChave = 1;
    int trabalhos = 1;
    // The routine opens with the print dialog instead of the printer's set-up; with `setupAposDialogo`
    // the set-up follows the dialog. With `previa` the job opens in the preview, whose print button prints it.
    bool dialogoImpressao = false;
    bool setupAposDialogo = false, previa = false;
    // The routine asks nothing before it prints (neither the dialog nor the set-up).
    bool semPergunta = false;
    // Around our run (not the bare side's): another station starts and stops.
    std::function<void()> iniciaOutra, paraOutra;
    // The lock hold of each document of the run just measured, in ms.
    std::function<std::vector<double>()> bloqueios;
    // The pages each document takes.
    int paginasPorDocumento = 1;
};

// What a run of an entry measured.
struct MedidaDocumentos {
    double ms = 0, msPaginas = 0, msNu = 0;
    long long comandos = 0;
    int trabalhos = 0, paginas = 0;
    double bloqueioMedio = 0, bloqueioMaximo = 0;
};

// `desfaz` puts the documents back unprinted (on the bare session, untimed); `documento` names
// them in the report. Each entry runs on 10 and then on 1,000 documents of the key-0 selection,
// once by our routine and once on the bare side; the ratio line is the worst entry's at 1,000.
// With `medidas` the figures of each entry (10, 1,000) go there and the caller ends the report.
inline int medeDocumentos(PalcoImpressao& palco, const char* quem, const char* documento,
                          const std::vector<EntradaDocumentos>& entradas, const std::string& desfaz,
                          std::vector<std::pair<MedidaDocumentos, MedidaDocumentos>>* medidas = nullptr) {
    using Clock = std::chrono::steady_clock;
    platform::db::Database& db = palco.db;
    platform::ui::DialogScript script;
    platform::ui::ScopedDialogScript usa(script);
    const std::string dsn = std::string("host=") + PQhost(palco.conn) + " port=" + PQport(palco.conn) + " user=" +
                            PQuser(palco.conn) + " dbname=" + PQdb(palco.conn);
    PGconn* nua = connect(dsn, quem);
    Reenvio reenvio(nua, Reenvio::ComoEnviado, quem);
    reenvio.naSessaoDe(db);
    double razao = 0;
    std::string pior;
    for (const EntradaDocumentos& entrada : entradas) {
        int primeira = entrada.primeiraChave;
        MedidaDocumentos dez;
        for (int quantidade : {10, 1000}) {
            velmo::LimpaClausulaIn(0);
            QList<long long> chaves;
            for (int n = primeira; n < primeira + quantidade; ++n) chaves << n;
            velmo::InsereClausulaInNumeros(0, chaves);
            for (int t = 0; t < entrada.trabalhos && !entrada.semPergunta; ++t) {
                if (entrada.dialogoImpressao) script.ExpectPrint(true);
                if (!entrada.dialogoImpressao || entrada.setupAposDialogo)
                    script.ExpectModal(QStringLiteral("SetupImpressora"), [](platform::ui::Form& f) {
                        static_cast<platform::print::SetupImpressoraMatricial&>(f).B_OK->Press();
                    });
                if (entrada.previa)
                    script.ExpectModal(QStringLiteral("PreviewImpressora"), [](platform::ui::Form& f) {
                        static_cast<platform::print::PreviewImpressoraMatricial&>(f).B_Imprime->Press();
                    });
            }
            QObject dono;
            platform::print::DotMatrixPrinter imp;
            imp.MostrarProgresso = false;
            MedidaDocumentos m;
            const long long antes = db.log().count();
            std::vector<platform::db::SentStatement> enviados;
            std::vector<TrabalhoGravado> trabalhos;
            {
                GravaTrabalhos jobs(imp, trabalhos);
                GravaEnviadas grava(db, enviados);
                if (entrada.iniciaOutra) entrada.iniciaOutra();
                const auto t0 = Clock::now();
                entrada.rotina(&dono, &imp);
                m.ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
                if (entrada.paraOutra) entrada.paraOutra();
            }
            if (entrada.bloqueios) {
                const std::vector<double> b = entrada.bloqueios();
                for (double v : b) m.bloqueioMedio += v / double(b.empty() ? 1 : b.size()), m.bloqueioMaximo = std::max(m.bloqueioMaximo, v);
            }
            m.comandos = db.log().count() - antes;
            m.trabalhos = int(trabalhos.size());
            for (const TrabalhoGravado& t : trabalhos) m.paginas += int(t.paginas.size());
            if (m.paginas != quantidade * entrada.paginasPorDocumento || m.trabalhos != entrada.trabalhos || !script.Done()) {
                std::fprintf(stderr, "%s: %s: %d pages in %d jobs for %d %s (%d jobs expected)\n", quem, entrada.nome, m.paginas,
                             m.trabalhos, quantidade, documento, entrada.trabalhos);
                return 2;
            }
            auto t0 = Clock::now();
            escrevePaginas(trabalhos);
            m.msPaginas = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            // The bare side meets the documents unprinted again, and its session selects the same keys.
            mustRun(nua,
                    desfaz + ";DELETE FROM velmo.clausula_in WHERE chave = 0;"
                             "INSERT INTO velmo.clausula_in (chave, numero) SELECT 0, g FROM generate_series(" +
                        std::to_string(primeira) + ", " + std::to_string(primeira + quantidade - 1) + ") g",
                    quem);
            std::string texto;
            t0 = Clock::now();
            reenvio.envia(enviados, texto);
            escrevePaginas(trabalhos);
            m.msNu = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            std::printf("%s: %4d %s em %d trabalho(s): %.1f ms (%.3f ms cada), %.2f comandos cada; as paginas sem "
                        "consultas %.3f ms cada; os comandos pela libpq e as paginas %.3f ms cada\n",
                        entrada.nome, quantidade, documento, m.trabalhos, m.ms, m.ms / quantidade, double(m.comandos) / quantidade,
                        m.msPaginas / quantidade, m.msNu / quantidade);
            if (entrada.bloqueios)
                std::printf("%s: %4d %s: o numero de cada uma fica sob a trava do formulario %.1f ms em media, %.1f ms no maximo\n",
                            entrada.nome, quantidade, documento, m.bloqueioMedio, m.bloqueioMaximo);
            if (quantidade == 10) {
                dez = m;
            } else {
                const double r = m.msNu > 0 ? m.ms / m.msNu : 0;
                if (r > razao || pior.empty()) razao = r, pior = entrada.nome;
                if (medidas) medidas->push_back({dez, m});
            }
            primeira += quantidade;
        }
        // The documents go back unprinted for the next entry.
        mustRun(nua, desfaz, quem);
    }
    reenvio.solta();
    PQfinish(nua);
    if (medidas) return 0;
    std::printf("ratio %.2f (ours/bare: the same statements through libpq and the same pages written, ms per document, "
                "1,000 %s of 20 items, worst entry %s)\n",
                razao, documento, pior.c_str());
    return 0;
}

// One routine on one form.
inline int medeDocumentos(PalcoImpressao& palco, const char* quem, const char* documento,
                          void (*rotina)(QObject*, platform::print::DotMatrixPrinter*), const std::string& desfaz) {
    return medeDocumentos(palco, quem, documento, {{quem, rotina}}, desfaz);
}

}  // namespace bench
