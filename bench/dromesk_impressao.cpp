// Prints 20 notes of 5 items and 20 notes of 20 items on the Drelvan form (a job per note, each
// note numbered, its titles renumbered, printed and marked): statements and milliseconds per
// note for each size; the statements per note stay the same whatever the number of items.
// Works on a clone of the test cluster's template (scripts/test builds it) or on VELMO_BENCH_DSN.
// Goal: statements per note the same for 5 and for 20 items.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchDb.h"
#include "ImpressaoBench.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Database.h"
#include "platform/print/DotMatrixDialogs.h"
#include "platform/ui/Dialogs.h"
#include "printing/LayoutNotaSaida.h"
#include "printing/MotorNotaSaida.h"

using Clock = std::chrono::steady_clock;

// Notes 1 to 20 have 5 items, 21 to 40 have 20 (the form's whole body: no freight sentence, no
// body text); each item's product has a fiscal class and a schedule price above the item's, so
// every block of the form has work.
static const char* kFill = R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, sif) VALUES (4, 'DROMESK DRELVAN', 'FRIG', '4411');
INSERT INTO velmo_ven.parametros (codigo_empresa, imprime_frete_nota, utiliza_selo_fiscal, percentual_base) VALUES (4, 0, 0, 0);
INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'UMUARAMA', 'PR');
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, endereco, numero, bairro, codigo_cidade, uf, cep)
SELECT g, g, 'CLIENTE ' || g, 'RUA ' || g, '1', 'CENTRO', 1, 'PR', '87500-000' FROM generate_series(1, 40) g;
INSERT INTO velmo_fin.cliente (codigo_cliente, id_entidade, razao_social, endereco, numero, bairro, codigo_cidade, uf, cep,
                               cgc, inscricao_estadual, tipo_pessoa)
SELECT g, g, 'CLIENTE ' || g || ' LTDA', 'RUA ' || g, '1', 'CENTRO', 1, 'PR', '87500-000', '11222333000181', '9012345670', 'J'
  FROM generate_series(1, 40) g;
INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, codigo_cidade, cgc) VALUES (1, 'TRANSPORTES', 1, '44555666000172');
INSERT INTO velmo_fin.representante (codigo_representante, razao_social) VALUES (1, 'REPRESENTANTE');
INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie, especie) VALUES (209, 'VENDA', '1', 'NF');
INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (1, 'BOLETO', 'BO');
INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao) VALUES (5101, 'S', 'VENDA DE PRODUCAO');
INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm) SELECT g, '0201300' || g FROM generate_series(1, 9) g;
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, tipo_frete, codigo_classificacao_fiscal)
SELECT g, 100 + g, 'CORTE BOVINO ' || g, 'KG', 'C', (g - 1) % 9 + 1 FROM generate_series(1, 20) g;
INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, descricao) VALUES (1, 'PAUTA');
INSERT INTO velmo_ven.item_tabela_preco (sequencial_tabela_preco, sequencial_produto, preco) SELECT 1, g, 12 FROM generate_series(1, 20) g;
UPDATE velmo.config_velmo SET tabela_pauta = 1;
INSERT INTO velmo_rh.funcionario (codigo_funcionario, nome) VALUES (1, 'MOTORISTA');
INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo, codigo_motorista) VALUES (1, 4, 'ABC1D23', 1);
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                              sequencial_categoria_pedido, id_especie_cobranca, sequencial_romaneio)
SELECT g, g, 4, g, 1, 209, 1, 1 FROM generate_series(1, 40) g;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, sequencial_romaneio,
       codigo_cliente, sequencial_transportadora, sequencial_categoria_pedido, especie, serie, data_saida, data_emissao,
       situacao, tipo_frete, valor_frete, total_produtos, valor_total, quantidade_volumes, especie_volumes, peso_bruto,
       peso_liquido)
SELECT g, 900000 + g, 4, g, 1, g, 1, 209, 'NF', '1', timestamp '2026-12-15 08:00', timestamp '2026-12-15 08:00', 'G', 'C',
       0, 4000, 4000, 20, 'CAIXA', 420, 400
  FROM generate_series(1, 40) g;
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, peso, quantidade,
       valor_unitario, codigo_situacao_tributaria, codigo_unidade_medida, aliquota_icms, codigo_natureza_operacao)
SELECT n * 100 + p, n, p, 20, 2, 10, '000', 'KG', 12, 5101
  FROM generate_series(1, 40) n CROSS JOIN generate_series(1, 20) p WHERE n > 20 OR p <= 5;
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, titulo_adiantamento, codigo_empresa_local,
       data_vencimento, valor)
SELECT n * 10 + t, (900000 + n) || '-' || t, 0, 4, date '2027-01-01' + 30 * t, 1000 FROM generate_series(1, 40) n CROSS JOIN generate_series(1, 3) t;
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
SELECT n * 10 + t, n, n FROM generate_series(1, 40) n CROSS JOIN generate_series(1, 3) t;
INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, codigo_natureza_operacao,
       base_calculo, aliquota, imposto_debitado)
SELECT g, g, 1, 5101, 4000, 12, 480 FROM generate_series(1, 40) g;
ANALYZE;
)SQL";

// Runs the same measurement twice, first on the notes with 5 items and then on those with 20, with
// one engine run over 20 notes each time. Queueing the notes and the dialog answers comes before
// the clock and the statement count start, so both figures cover the printing run alone.
int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    // The 4 matches the company that kFill gives its load, orders, notes and titles, so the two
    // have to change together. db and tela below are references into palco, which must therefore
    // stay alive until the end of main.
    bench::PalcoImpressao palco("dromesk_impressao", kFill, 4);
    platform::db::Database& db = palco.db;
    invoicing::TF_Nota_Faturada& tela = palco.tela;
    tela.RDprint->MostrarProgresso = false;
    platform::ui::DialogScript script;
    // Declared after script and so destroyed before it: the script outlives the object that puts
    // it to use.
    platform::ui::ScopedDialogScript usa(script);

    // Slot 0 takes the 5-item figure and slot 1 the 20-item one, following the order of the loop
    // below; the closing line reads them by position.
    double comandos[2] = {0, 0};
    int indice = 0;
    for (int itens : {5, 20}) {
        // kFill gives notes up to 20 only products 1 to 5 and later notes all 20 products, so the
        // start is 1 for the small size and 21 for the large. The two ranges do not overlap, so
        // the second round does not meet notes that the first has already numbered and marked.
        const int primeira = itens == 5 ? 1 : 21;
        // Without emptying list 0 the second round would hold 40 notes while its figures are still
        // divided by 20.
        velmo::LimpaClausulaIn(0);
        for (int n = primeira; n < primeira + 20; ++n) {
            velmo::InsereClausulaIn(0, (long long)n);
            // Each note is a job with its own set-up dialog, so one answer is queued per note, 20
            // in a round. They have to be queued before Executa, because no code here runs between
            // one job and the next.
            script.ExpectModal(QStringLiteral("SetupImpressora"), [](platform::ui::Form& f) {
                static_cast<platform::print::SetupImpressoraMatricial&>(f).B_OK->Press();
            });
        }
        // Read after the list is filled, so that statements sent to fill it are not charged to the
        // printing.
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        // The layout and the engine are temporaries that live until the end of this statement,
        // which covers the whole of Executa.
        printing::MotorNotaSaida(tela, printing::LayoutDrelvan()).Executa();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        // The cast keeps the fraction: 250 statements over 20 notes give 12.5, where integer
        // division would give 12. A statement sent once per run adds only 0.05. The index moves on
        // here, which is why the print below reads indice - 1.
        comandos[indice++] = double(db.log().count() - antes) / 20;
        std::printf("20 notas de %2d itens: %.1f ms (%.2f ms/nota), %.1f comandos/nota\n", itens, ms, ms / 20,
                    comandos[indice - 1]);
    }
    // Equal figures mean that the items of a note are not fetched or written one by one. A single
    // extra statement per item would put the second figure 15 above the first, the difference
    // between 20 and 5 items.
    std::printf("dromesk_impressao: %.1f comandos/nota com 5 itens, %.1f com 20 itens (Drelvan)\n", comandos[0], comandos[1]);
    return 0;
}
