// The measure of a document-family print run (return notes, stand-alone invoices): the routine run
// on 10 and then 1,000 documents of the selection, milliseconds and statements per document;
// beside it the same pages written without queries, and the bare side: the run's statements sent
// again through libpq plus the same pages written. Ends with the ratio line.
#pragma once

#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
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

// The pages of a job written again, call by call, on a printer of their own.
inline void escrevePaginas(const std::vector<platform::print::Pagina>& paginas, const platform::print::DotMatrixPrinter& modelo) {
    platform::print::DotMatrixPrinter p;
    p.MostrarProgresso = false;
    p.TamanhoQteLinhas = modelo.TamanhoQteLinhas;
    p.TamanhoQteColunas = modelo.TamanhoQteColunas;
    p.TamanhoQteLPP = modelo.TamanhoQteLPP;
    p.FonteTamanhoPadrao = modelo.FonteTamanhoPadrao;
    p.Abrir();
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        if (i > 0) p.Novapagina();
        for (const auto& c : paginas[i].chamadas)
            if (c.opcoes == 0)
                p.Imp(c.linha, c.coluna, c.texto);
            else
                p.ImpF(c.linha, c.coluna, c.texto, c.opcoes);
    }
    p.Fechar();
}


// `rotina` prints the key-0 selection on the printer; `desfaz` puts the documents back unprinted
// (on the bare session, untimed); `documento` names them in the report.
inline int medeDocumentos(PalcoImpressao& palco, const char* quem, const char* documento,
                          void (*rotina)(QObject*, platform::print::DotMatrixPrinter*), const std::string& desfaz) {
    using Clock = std::chrono::steady_clock;
    platform::db::Database& db = palco.db;
    platform::ui::DialogScript script;
    platform::ui::ScopedDialogScript usa(script);
    const std::string dsn = std::string("host=") + PQhost(palco.conn) + " port=" + PQport(palco.conn) + " user=" +
                            PQuser(palco.conn) + " dbname=" + PQdb(palco.conn);
    PGconn* nua = connect(dsn, quem);
    Reenvio reenvio(nua, Reenvio::ComoEnviado, quem);
    reenvio.naSessaoDe(db);
    int primeira = 1;
    double razao = 0;
    for (int quantidade : {10, 1000}) {
        velmo::LimpaClausulaIn(0);
        QList<long long> chaves;
        for (int n = primeira; n < primeira + quantidade; ++n) chaves << n;
        velmo::InsereClausulaInNumeros(0, chaves);
        script.ExpectModal(QStringLiteral("SetupImpressora"), [](platform::ui::Form& f) {
            static_cast<platform::print::SetupImpressoraMatricial&>(f).B_OK->Press();
        });
        QObject dono;
        platform::print::DotMatrixPrinter imp;
        imp.MostrarProgresso = false;
        const long long antes = db.log().count();
        std::vector<platform::db::SentStatement> enviados;
        double ms = 0;
        {
            GravaEnviadas grava(db, enviados);
            const auto t0 = Clock::now();
            rotina(&dono, &imp);
            ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        }
        const double comandos = double(db.log().count() - antes) / quantidade;
        const std::vector<platform::print::Pagina> paginas = imp.Paginas();
        if (int(paginas.size()) != quantidade) {
            std::fprintf(stderr, "%s: %d pages for %d %s\n", quem, int(paginas.size()), quantidade, documento);
            return 2;
        }
        auto t0 = Clock::now();
        escrevePaginas(paginas, imp);
        const double msPaginas = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        // The bare side meets the documents unprinted again, and its session selects the same keys.
        mustRun(nua,
                desfaz + ";DELETE FROM velmo.clausula_in WHERE chave = 0;"
                         "INSERT INTO velmo.clausula_in (chave, numero) SELECT 0, g FROM generate_series(" +
                    std::to_string(primeira) + ", " + std::to_string(primeira + quantidade - 1) + ") g",
                quem);
        std::string texto;
        t0 = Clock::now();
        reenvio.envia(enviados, texto);
        escrevePaginas(paginas, imp);
        const double msNu = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        std::printf("%4d %s de 20 itens: %.1f ms (%.3f ms cada), %.2f comandos cada; as paginas sem consultas %.3f ms cada; "
                    "os comandos pela libpq e as paginas %.3f ms cada\n",
                    quantidade, documento, ms, ms / quantidade, comandos, msPaginas / quantidade, msNu / quantidade);
        razao = msNu > 0 ? ms / msNu : 0;
        primeira += quantidade;
    }
    reenvio.solta();
    PQfinish(nua);
    std::printf("ratio %.2f (ours/bare: the same statements through libpq and the same pages written, ms per document, "
                "1,000 %s of 20 items)\n",
                razao, documento);
    return 0;
}

}  // namespace bench
