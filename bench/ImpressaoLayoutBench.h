#pragma once
// Printing typed notes on their category's stored layout through a panel (the demo's "NOTA
// FORMULARIO", to PDF through the print dialog) for runs of 10 and 50 notes (the limit) and one
// note of 1,000 items, each note marked printed; beside it the same template rendered to PDF once
// per note over data opened once, without the per-note template load and pipelines. Prints the
// milliseconds per note and the statements per note, and last the figure line.
#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <string>

#include "BenchBiblioteca.h"
#include "edoc/U_eDoc_SQL.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_eDocImpressaoFormulario.h"
#include "invoicing/U_eDocValidaNumeroNota.h"
#include "platform/db/Sql.h"
#include "platform/print/Report.h"

namespace bench {

// Notes 30001-30050 (two items each) and 31000 (1,000 items), typed, copies of the demo's 20801.
inline constexpr char kNotasImpressaoLayout[] =
    "CREATE TEMP TABLE b_nf AS SELECT nf.*, g AS novo FROM velmo_nfe.nota_fiscal nf "
    " CROSS JOIN (SELECT generate_series(30001, 30050) UNION ALL SELECT 31000) s(g) WHERE nf.id_nota_fiscal = 20801;"
    "UPDATE b_nf SET id_nota_fiscal = novo, numero_documento = novo, sequencial_nota = novo;"
    "ALTER TABLE b_nf DROP COLUMN novo; INSERT INTO velmo_nfe.nota_fiscal SELECT * FROM b_nf;"
    "CREATE TEMP TABLE b_ns AS SELECT ns.*, g AS novo FROM velmo_mat.nota_saida ns "
    " CROSS JOIN (SELECT generate_series(30001, 30050) UNION ALL SELECT 31000) s(g) WHERE ns.sequencial_nota_saida = 20801;"
    "UPDATE b_ns SET sequencial_nota_saida = novo, id_nota_fiscal = novo, nota_saida = novo;"
    "ALTER TABLE b_ns DROP COLUMN novo; INSERT INTO velmo_mat.nota_saida SELECT * FROM b_ns;"
    "INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,"
    " valor_unitario, valor_total, tipo_unidade_medida, codigo_unidade_medida, codigo_situacao_tributaria, aliquota_icms)"
    " SELECT n * 10000 + k, n, 1 + k % 6, 8, 130, 41.90, 5447.00, 'P', 'KG', '00', 12"
    "   FROM (SELECT generate_series(30001, 30050) AS n) a CROSS JOIN generate_series(1, 2) k"
    " UNION ALL SELECT 31000 * 10000 + k, 31000, 1 + k % 6, 8, 130, 41.90, 5447.00, 'P', 'KG', '00', 12"
    "   FROM generate_series(1, 1000) k;"
    "ANALYZE";

// The runs through a panel of type Painel (its Q_NFeSelecionada and imprimirNotasLayout).
template <class Painel>
int impressaoLayout(int argc, char** argv, const char* banco, const char* nome) {
    using Clock = std::chrono::steady_clock;
    using platform::ui::Form;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Biblioteca lib(banco, nome, kNotasImpressaoLayout, 4);
    invoicing::RegistraImpressaoFormularioEDoc();
    QTemporaryDir pasta;
    auto* painel = Form::Create<Painel>(nullptr);
    int arquivo = 0, falhas = 0;
    const auto paraPdf = [&](QPrinter& pr) {
        pr.setOutputFormat(QPrinter::PdfFormat);
        pr.setOutputFileName(pasta.filePath(QStringLiteral("%1.pdf").arg(++arquivo)));
    };
    std::string linha;
    struct Rodada {
        const char* nome;
        QList<long long> notas;
    };
    QList<long long> dez, cinquenta;
    for (long long n = 30001; n <= 30050; ++n) (n <= 30010 ? dez : cinquenta) << n;
    cinquenta = dez + cinquenta;
    for (const Rodada& r : {Rodada{"10 notes", dez}, Rodada{"50 notes", cinquenta}, Rodada{"1 note of 1,000 items", {31000}}}) {
        lib.db().exec(QStringLiteral("UPDATE velmo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal BETWEEN 30001 AND 31000"));
        velmo::LimpaClausulaIn(1);
        velmo::InsereClausulaInNumeros(1, r.notas);
        painel->Q_NFeSelecionada->Close();
        painel->Q_NFeSelecionada->Open();
        const QString primeiro = QString::number(r.notas.front());
        lib.script.ExpectModal("F_eDocValidaNumeroNota", [primeiro](Form& f) {
            auto& d = static_cast<invoicing::TF_eDocValidaNumeroNota&>(f);
            d.Edit1->TypeText(primeiro);
            d.SpeedButton2->Press();
        });
        for (int i = 0; i < r.notas.size(); ++i) lib.script.ExpectPrint(true, paraPdf);
        const long long antes = lib.db().log().count();
        const auto t0 = Clock::now();
        painel->imprimirNotasLayout(*painel->Q_NFeSelecionada);
        const auto t1 = Clock::now();
        const double statements = double(lib.db().log().count() - antes) / r.notas.size();
        if (platform::db::Sql(QStringLiteral("SELECT count(*) FROM velmo_nfe.nota_fiscal WHERE situacao = 'A' AND id_nota_fiscal BETWEEN 30001 AND 31000"))
                .Value()
                .toInt() != r.notas.size())
            ++falhas;

        // Bare: the template loaded once over data opened once, rendered to PDF once per note.
        platform::print::Relatorio bare;
        bare.CarregarDefinicao(platform::db::Sql(QStringLiteral("SELECT layout FROM velmo_fis.layout_nota_fiscal WHERE id_layout_nota_fiscal = 2080")).Text());
        platform::db::Query nota, itens;
        nota.SetSql(QString::fromUtf8(edoc::Q_NotaFiscal_SQL));
        itens.SetSql(QString::fromUtf8(edoc::Q_ItemNota_SQL));
        for (auto* q : {&nota, &itens}) {
            q->ParamByName(QStringLiteral("id_nota_fiscal")).setValue(r.notas.front());
            q->Open();
        }
        bare.DataSet = &nota;
        bare.subRelatorio(QStringLiteral("RBpp_ItemNota"))->DataSet = &itens;
        const auto t2 = Clock::now();
        for (int i = 0; i < r.notas.size(); ++i) {
            QPrinter pr(QPrinter::HighResolution);
            paraPdf(pr);
            bare.Gerar();
            bare.Imprimir(pr);
        }
        const auto t3 = Clock::now();
        const double ms = bench::seconds(t0, t1) * 1000 / r.notas.size(), msBare = bench::seconds(t2, t3) * 1000 / r.notas.size();
        std::printf("%-22s printed %.2f ms per note, bare rendering %.2f ms per note, %.1f statements per note\n", r.nome, ms, msBare,
                    statements);
        if (r.notas.size() == 50) {
            char b[240];
            std::snprintf(b, sizeof b, "ratio %.2f (ours/bare ms per note, 50 notes printed on their layout to PDF: %.2f/%.2f), %.1f statements per note",
                          msBare > 0 ? ms / msBare : 0.0, ms, msBare, statements);
            linha = b;
        }
    }
    if (!lib.script.Done() || !lib.script.failures.empty()) ++falhas;
    painel->Free();
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}

}  // namespace bench
