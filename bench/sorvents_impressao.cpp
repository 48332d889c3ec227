// Prints Sorvents' stand-alone service invoices of 30 and of 500 items (one job for the run, the
// header again on every sheet): sheets per second and statements per note.
// Works on a clone of the test cluster's template (scripts/test builds it) or on VELMO_BENCH_DSN.
#include <libpq-fe.h>

#include <QWidget>

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchDb.h"
#include "ImpressaoBench.h"
#include "platform/db/DataSet.h"
#include "platform/print/DotMatrixDialogs.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/ui/Dialogs.h"
#include "printing/FonteNotaSaida.h"
#include "printing/U_ImpressaoNotaSaida.h"

using Clock = std::chrono::steady_clock;

// Notes 1-10 of 30 items, notes 11-12 of 500.
static const char* kFill = R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (1, 'Frigorifico Bench', 'FRIG');
INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'UMUARAMA', 'PR');
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, endereco, numero, bairro, codigo_cidade, uf, cep)
VALUES (1, 1, 'CLIENTE', 'RUA 1', '1', 'CENTRO', 1, 'PR', '87500-000');
INSERT INTO velmo_fin.cliente (codigo_cliente, id_entidade, razao_social, endereco, numero, bairro, codigo_cidade, uf, cep,
                               cgc, inscricao_estadual, tipo_pessoa)
VALUES (1, 1, 'CLIENTE LTDA', 'RUA 1', '1', 'CENTRO', 1, 'PR', '87500-000', '11222333000181', '9012345670', 'J');
INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao) VALUES (5933, 'S', 'PRESTACAO DE SERVICO');
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, situacao) SELECT g, 'P' FROM generate_series(1, 12) g;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, codigo_cliente,
       data_emissao, situacao, valor_total, observacoes_corpo)
SELECT g, g, 800000 + g, 1, 1, timestamp '2026-12-15 08:00', 'G', 6300, repeat('SERVICO PRESTADO CONFORME CONTRATO ', 9)
  FROM generate_series(1, 12) g;
INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
       quantidade, valor_unitario, valor_total)
SELECT n * 1000 + i, n, 100 + i, 'SERVICO DE ABATE, DESOSSA E EMBALAGEM A VACUO DE CORTES BOVINOS RESFRIADOS, LOTE ' || i, 2, 10.5, 21
  FROM generate_series(1, 12) n CROSS JOIN generate_series(1, 500) i WHERE i <= CASE WHEN n <= 10 THEN 30 ELSE 500 END;
INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, base_calculo, aliquota,
       imposto_debitado)
SELECT g, g, 4, 6300, 5, 315 FROM generate_series(1, 12) g;
ANALYZE;
)SQL";

namespace {

// Plays two parts for the print routine: the widget that owns the job and the source of its three
// queries, handed out through the overrides. The queries are public because main sets the note
// range on them directly.
class DonoAvulsa : public QWidget, public printing::ConsultasNotaAvulsa {
public:
    DonoAvulsa() {
        // The column aliases are the field names a reader of this query sees, so renaming one
        // changes what can be looked up. The join on the constant 5933 gives each note the same
        // operation, the single one kFill inserts. The city is a left join, so a customer without
        // one still prints. Both ends of the range are included.
        notas.SetSql(QStringLiteral(
            "SELECT n.sequencial_nota_saida, n.nota_saida, o.codigo_natureza_operacao, o.descricao descricao_natureza_operacao,"
            "       n.data_emissao, c.razao_social nome_cliente, c.tipo_pessoa, c.endereco endereco_cliente,"
            "       ci.descricao cidade_cliente, c.uf uf_cliente, c.cgc cnpj_cliente,"
            "       c.inscricao_estadual inscricao_estadual_cliente, n.observacoes_corpo, n.valor_total"
            "  FROM velmo_mat.nota_saida n JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente"
            "  LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = c.codigo_cidade"
            "  JOIN velmo_mat.natureza_operacao o ON o.codigo_natureza_operacao = 5933"
            " WHERE n.sequencial_nota_saida BETWEEN CAST(:de AS numeric) AND CAST(:ate AS numeric)"
            " ORDER BY n.nota_saida"));
        // main leaves this parameter unset, as it changes with each note while the range above is
        // set once per pass. Ordering by the item's key keeps the lines in the order they were
        // numbered: note 3 runs from 3001 to 3030.
        itens.SetSql(QStringLiteral(
            "SELECT codigo_produto, quantidade, valor_unitario, valor_total, descricao FROM velmo_mat.item_nota_servico"
            " WHERE sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric) ORDER BY sequencial_item_nota_servico"));
        tributacao.SetSql(QStringLiteral(
            "SELECT base_calculo, aliquota, imposto_debitado FROM velmo_fis.tributacao_saida"
            " WHERE sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric)"));
    }
    platform::db::Query* Q_NotaSaida() override { return &notas; }
    platform::db::Query* Q_Itens() override { return &itens; }
    platform::db::Query* Q_Tributacao() override { return &tributacao; }
    // These initialisers run before the constructor body, so the queries exist when their SQL is
    // set, and the QWidget base is already built when it is passed as this.
    platform::db::Query notas{this}, itens{this}, tributacao{this};
};

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::PalcoImpressao palco("sorvents_impressao", kFill, 1);
    platform::db::Database& db = palco.db;
    // script is declared before the scope that installs it and so outlives it. In the same way
    // dono outlives imp, which is given its address.
    platform::ui::DialogScript script;
    platform::ui::ScopedDialogScript usa(script);
    DonoAvulsa dono;
    platform::print::DotMatrixPrinter imp(&dono);
    imp.MostrarProgresso = false;

    // de and ate are the first and last note, both included. itens is only printed, so it has to
    // agree with the item counts in kFill.
    struct Corrida {
        int itens, de, ate;
    };
    // Slot 0 holds the 30-item pass and slot 1 the 500-item pass. A third Corrida would need
    // larger arrays and a new closing line.
    double folhasPorSegundo[2] = {}, comandosPorNota[2] = {};
    int k = 0;
    for (const Corrida c : {Corrida{30, 1, 10}, Corrida{500, 11, 12}}) {
        const int notas = c.ate - c.de + 1;
        dono.notas.ParamByName(QStringLiteral("de")).setValue(c.de);
        dono.notas.ParamByName(QStringLiteral("ate")).setValue(c.ate);
        // Queued anew for each pass and before the print call, since nobody is there to answer the
        // printer setup dialog. Its handling falls inside the timed stretch.
        script.ExpectModal(QStringLiteral("SetupImpressora"), [](platform::ui::Form& f) {
            static_cast<platform::print::SetupImpressoraMatricial&>(f).B_OK->Press();
        });
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        printing::ImpressaoNotaSaidaAvulsaServicoSorvents(&dono, &imp);
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        // imp serves both passes, so this count relies on Paginas holding the sheets of the latest
        // job alone.
        const std::size_t folhas = imp.Paginas().size();
        // The cast keeps the fraction: 35 statements over 10 notes give 3.5, not 3. The count is
        // read before the rollback, so nothing the rollback may log gets into it.
        comandosPorNota[k] = double(db.log().count() - antes) / notas;
        folhasPorSegundo[k] = double(folhas) / s;
        std::printf("%d notas de %d itens: %zu folhas em %.1f ms (%.0f folhas/s), %.1f comandos/nota\n", notas, c.itens, folhas,
                    s * 1000, folhasPorSegundo[k], comandosPorNota[k]);
        db.rollback();  // the marks the screen would commit
        ++k;
    }
    std::printf("sorvents_impressao: %.0f folhas/s e %.1f comandos/nota (30 itens), %.0f folhas/s e %.1f comandos/nota (500 itens)\n",
                folhasPorSegundo[0], comandosPorNota[0], folhasPorSegundo[1], comandosPorNota[1]);
    return 0;
}
