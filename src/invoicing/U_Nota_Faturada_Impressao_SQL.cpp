/*
 * Holds the SQL text for proposing and checking outgoing note numbers, comparing an order's notes
 * with its titles, printing notes that have no fiscal validity, and producing agronomic
 * prescriptions. The statements take named binds, and those that work on a set of rows read the
 * ids from velmo.clausula_in, where chave separates one list from another. That table has to be
 * filled before they run, because an empty list selects or updates nothing. The two prescription
 * queries share one select body through a macro and differ in their WHERE clause. At the end the
 * statements are entered in the SQL catalog under NotaFaturada.
 */
#include "invoicing/U_Nota_Faturada_Impressao_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace invoicing {

// Cancelled and denied notes of the order carry no titles any more.
const char Q_ConferePedido_SQL[] =
    "SELECT /*PRG#4492*/ n.sequencial_pedido, n.valor_total AS valor_1 FROM velmo_mat.nota_saida n "
    "WHERE n.sequencial_pedido = :sequencial_pedido AND COALESCE(n.situacao, ' ') NOT IN ('C', 'R') "
    "ORDER BY n.sequencial_nota_saida";
// The IN subquery keeps a title from being summed twice when several relation rows tie it to the
// order; a plain join would repeat its value. With no GROUP BY there is exactly one row, holding 0
// when the order has no titles. Titles of 100.40 and 50.35 give valor 150 and valor_1 150.75, the
// latter under the same alias as the note total in the query above.
const char Q_ConfereTitulo_SQL[] =
    "SELECT /*PRG#4492*/ trunc(COALESCE(sum(t.valor), 0)) AS valor, COALESCE(sum(t.valor), 0) AS valor_1 "
    "FROM velmo_fin.titulo_receber t "
    "WHERE t.sequencial_titulo_receber IN (SELECT r.sequencial_titulo_receber FROM velmo_fin.relacionamento_titulo_receber r "
    "                                       WHERE r.sequencial_pedido = :sequencial_pedido)";
// This proposal and the next two return their number as nota_saida, but here a database function
// supplies it instead of a max() + 1.
const char Proposta_NFe_SQL[] = " Select /*PRG#4492*/ velmo_mat.gerar_numero_nfe(:codigo_empresa,'NS') Nota_Saida ";
// Numbering runs separately for each company, serie and especie. COALESCE makes the first note of
// a new combination number 1. Gaps are not refilled: with 1, 2 and 5 present the proposal is 6.
const char Proposta_Nota_Serie_SQL[] =
    "SELECT /*PRG#4492*/ COALESCE(max(n.nota_saida), 0) + 1 AS nota_saida FROM velmo_mat.nota_saida n "
    "WHERE n.codigo_empresa = :codigo_empresa AND n.serie = :serie AND n.especie = :especie";
// The company bind is named :empresa here, not :codigo_empresa as in the neighbouring statements.
// When the company has no sequence rows, max() is null and so is the returned number.
const char Proposta_Formulario_SQL[] =
    "Select /*PRG#4492*/ max(Sequencia_Nota) + 1 Nota_Saida from Velmo_Mat.Nota_Saida_Sequencia "
    " Where Codigo_Empresa = :empresa ";
// Uses the same three keys as Proposta_Nota_Serie_SQL, so both agree on what counts as a taken
// number. Situacao is not filtered, which means a cancelled note still occupies its number. The
// count has no alias.
const char Nota_Mesmo_Numero_SQL[] =
    "SELECT /*PRG#4492*/ count(*) FROM velmo_mat.nota_saida n WHERE n.nota_saida = :nota_saida "
    "AND n.codigo_empresa = :codigo_empresa AND n.serie = :serie AND n.especie = :especie";

// The 'FM' before lpad is literal text, so note 1234 becomes FM00001234. A null operand would
// blank a whole concatenation, hence the COALESCE around the address parts. The outer joins keep a
// note that has no carrier, romaneio or city, while the inner join to the category restricts
// output to notes flagged gera_doc_sem_validade_fiscal. Hora is the database time when the query
// runs, not the issue time. A freight type other than C or F yields null.
const char Q_Doc_SQL[] =
    "SELECT /*PRG#4492*/ n.sequencial_nota_saida, 'FM' || lpad(CAST(n.nota_saida AS text), 8, '0') AS numero, n.serie, "
    "to_char(n.data_emissao, 'DD/MM/YYYY') AS data_emissao, to_char(n.data_saida, 'DD/MM/YYYY') AS data_saida, "
    "to_char(velmo.sysdate(), 'HH24:MI') AS hora, e.razao_social AS nome_empresa, "
    "trim(COALESCE(e.endereco, '') || ' ' || COALESCE(e.numero, '')) AS endereco_empresa, "
    "'CEP ' || COALESCE(e.cep, '') || ' ' || COALESCE(ce.descricao, '') || ' - ' || COALESCE(e.uf, '') AS cidade_empresa, "
    "'Fone ' || COALESCE(e.telefone, '') || '    Fax ' || COALESCE(e.fax, '') AS fone_empresa, "
    "'Site ' || COALESCE(e.site, '') AS site_empresa, "
    "c.razao_social AS nome_cliente, c.cgc AS cnpj_cliente, c.inscricao_estadual AS ie_cliente, "
    "trim(COALESCE(c.endereco, '') || ' ' || COALESCE(c.numero, '')) AS endereco_cliente, c.bairro AS bairro_cliente, "
    "c.cep AS cep_cliente, cc.descricao AS cidade_cliente, c.uf AS uf_cliente, c.telefone AS fone_cliente, "
    "t.razao_social AS nome_transportadora, t.cgc AS cnpj_transportadora, t.endereco AS endereco_transportadora, "
    "r.placa_veiculo, r.uf_placa, CASE n.tipo_frete WHEN 'C' THEN 1 WHEN 'F' THEN 2 END AS tipo_frete, "
    "n.quantidade_volumes, n.especie_volumes, n.marca, n.peso_bruto, n.peso_liquido, n.valor_total, n.total_produtos "
    "FROM velmo_mat.nota_saida n "
    "JOIN velmo_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = n.sequencial_categoria_pedido "
    "LEFT JOIN velmo_fis.empresa e ON e.codigo_empresa = n.codigo_empresa "
    "LEFT JOIN velmo_fin.cidade ce ON ce.id_cidade = e.codigo_cidade "
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente "
    "LEFT JOIN velmo_fin.cidade cc ON cc.id_cidade = c.codigo_cidade "
    "LEFT JOIN velmo_ven.transportadora t ON t.sequencial_transportadora = n.sequencial_transportadora "
    "LEFT JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = n.sequencial_romaneio "
    "WHERE n.sequencial_nota_saida IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 0) "
    "AND cp.gera_doc_sem_validade_fiscal = 1 ORDER BY n.nota_saida";
// The due date is the original one only when the collection type says 'O'; a title without a
// collection type falls to ELSE and shows the current date. The value is converted with the index
// at the note's issue date, and a missing index counts as 1: 100.00 at 1.2345 gives 123.45, and
// without an index stays 100.00.
const char Q_Tit_SQL[] =
    "SELECT /*PRG#4492*/ t.numero_titulo AS ndup, "
    "CASE WHEN ec.impressao_vencimento_fat = 'O' THEN t.data_vencimento_original ELSE t.data_vencimento END AS dvenc, "
    "round(COALESCE(t.valor, 0) * COALESCE(velmo_fin.valor_indice(t.codigo_indice, n.data_emissao), 1), 2) AS vdup "
    "FROM velmo_mat.nota_saida n "
    "JOIN velmo_fin.relacionamento_titulo_receber rt ON rt.sequencial_nota_saida = n.sequencial_nota_saida "
    "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber "
    "LEFT JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca "
    "WHERE n.sequencial_nota_saida = :sequencial_nota ORDER BY t.data_vencimento, t.numero_titulo";
// For units m2 and lt the quantity itself is reported as the weight, so 12 M2 shows 12; other
// units, or a null unit, use the item's stored weight. The lower() call makes the unit test ignore
// case.
const char Q_Item_Doc_SQL[] =
    "SELECT /*PRG#4492*/ p.codigo_material AS codigo_produto, p.descricao, i.quantidade, p.unidade_medida AS unidade, "
    "CASE WHEN lower(p.unidade_medida) IN ('m2', 'lt') THEN i.quantidade ELSE i.peso END AS peso, i.valor_unitario, "
    "i.codigo_situacao_tributaria AS situacao_icms, i.valor_total "
    "FROM velmo_ven.item_saida_produto i JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
    "WHERE i.sequencial_nota_saida = :sequencial_nota ORDER BY i.id_item_saida_produto";
// Repeats the filter of Q_Doc_SQL, the chave 0 list plus the category flag, so that only notes the
// print query can return are marked. Keep both filters in step, and leave the list unchanged
// between printing and marking.
const char Marca_Doc_Impresso_SQL[] =
    "UPDATE /*PRG#4492*/ velmo_mat.nota_saida n SET situacao = 'I' "
    "WHERE n.sequencial_nota_saida IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 0) "
    "AND EXISTS (SELECT 1 FROM velmo_ven.categoria_pedido cp WHERE cp.sequencial_categoria_pedido = n.sequencial_categoria_pedido "
    "            AND cp.gera_doc_sem_validade_fiscal = 1)";

// The lateral subquery converts the item quantity once, for use in both area and total_adquirir. A
// null or zero quantidade_caixa leaves it as is, method 'E' divides by it, and anything else
// multiplies. For example, 10 with quantidade_caixa 5 and another method gives 50, and at a dosage
// of 2.5 the area is 20. That dosage prints as 2,500 because replace() swaps the decimal point for
// a comma. The body must end in a space, since the WHERE literal is joined directly to it.
#define VELMO_RECEITUARIO_SELECT                                                                                        \
    "SELECT /*PRG#4492*/ e.numero_receita, aa.numero_art, c.razao_social AS razao_social_cliente, "                     \
    "'Nota Fiscal Nr. ' || n.nota_saida AS nota_saida, "                                                                \
    "CASE WHEN pr.id_propriedade_rural IS NOT NULL "                                                                    \
    "     THEN COALESCE(pr.nome, '') || ' / ' || COALESCE(pr.endereco, '') || ' - ' || COALESCE(pr.cidade, '') END "      \
    "  AS nome_propriedade, cu.descricao AS descricao_cultura, pg.nome_comum AS diagnostico, p.descricao AS nome_comercial, " \
    "round(q.quantidade / r.dosagem, 6) AS area, r.unidade_medida_area, r.descricao_unidade_area, "                    \
    "replace(to_char(r.dosagem, 'FM999999990.000'), '.', ',') || ' ' || COALESCE(r.unidade_dosagem, '') || '/' "      \
    "  || COALESCE(r.unidade_medida_area, '') AS dosagem_aplicacao, "                                                   \
    "r.numero_aplicacao, r.formulacao, r.modalidade_aplicacao, "                                                        \
    "to_char(p.codigo_produto, '99999999') || ' - ' || COALESCE(p.descricao, '') AS produto, q.quantidade AS total_adquirir, " \
    "p.unidade_medida AS medida_adquirir, r.concentracao, r.epoca_aplicacao, r.intervalo_seguranca, r.manejo, "        \
    "r.recomendacao, ag.nome AS nome_agronomo, ag.endereco AS endereco_agronomo, ag.cpf AS cpf_agronomo, "              \
    "ag.crea AS crea_agronomo, ag.visto AS visto_agronomo, to_char(n.data_emissao, 'DD/MM/YYYY') AS data_emissao, "     \
    "n.sequencial_nota_saida, e.id_emissao_receituario "                                                                \
    "FROM velmo_agr.emissao_receituario e "                                                                             \
    "JOIN velmo_agr.receituario r ON r.id_receituario = e.id_receituario "                                             \
    "JOIN velmo_agr.praga pg ON pg.id_praga = r.id_praga "                                                              \
    "JOIN velmo_agr.agronomo_art aa ON aa.id_agronomo_art = e.id_agronomo_art "                                        \
    "JOIN velmo_agr.agronomo ag ON ag.id_agronomo = aa.id_agronomo "                                                    \
    "JOIN velmo_ven.item_saida_produto i ON i.id_item_saida_produto = e.id_item_saida_produto "                         \
    "JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida "                                \
    "JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto "                                          \
    "CROSS JOIN LATERAL (SELECT CASE WHEN COALESCE(p.quantidade_caixa, 0) = 0 THEN i.quantidade "                      \
    "                                WHEN p.metodo_conversao = 'E' THEN i.quantidade / p.quantidade_caixa "             \
    "                                ELSE i.quantidade * p.quantidade_caixa END AS quantidade) q "                      \
    "LEFT JOIN velmo_ven.item_pedido ip ON ip.sequencial_item_pedido = i.sequencial_item_pedido "                       \
    "LEFT JOIN velmo_agr.cultura cu ON cu.id_cultura = ip.id_cultura "                                                  \
    "LEFT JOIN velmo_coop.propriedade_rural pr ON pr.id_propriedade_rural = n.id_propriedade_rural "                    \
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente "
// Selects by note id from the chave 1 list, which leaves a chave 0 list of notes for Q_Doc_SQL
// undisturbed.
const char Q_ReceituarioB_SQL[] = VELMO_RECEITUARIO_SELECT
    "WHERE n.sequencial_nota_saida IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 1) "
    "ORDER BY n.nota_saida, e.numero_receita";
// Selects single prescriptions, so the chave 0 list must hold id_emissao_receituario values here.
// Q_Doc_SQL and Marca_Doc_Impresso_SQL read the same key as note ids, so the list has to be
// refilled when switching between them.
const char Q_Receituario_SQL[] = VELMO_RECEITUARIO_SELECT
    "WHERE e.id_emissao_receituario IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 0) "
    "ORDER BY n.nota_saida, e.numero_receita";
#undef VELMO_RECEITUARIO_SELECT
// Reports each product by the lowest code of the same material with quantidade_caixa 1, or by its
// own code if there is none. DISTINCT then merges packagings: items 205 (box of 12) and 201
// (single unit) of one material come out as 201 once. Items without an order line are left out by
// the inner join, as the crop is stored on that line.
const char Produtos_Sem_Cultura_SQL[] =
    "SELECT /*PRG#4492*/ DISTINCT COALESCE((SELECT min(u.codigo_produto) FROM velmo_ven.produto u "
    "                                        WHERE u.codigo_material = p.codigo_material AND u.quantidade_caixa = 1), "
    "                                       p.codigo_produto) AS produto "
    "FROM velmo_ven.item_saida_produto i JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
    "JOIN velmo_ven.item_pedido ip ON ip.sequencial_item_pedido = i.sequencial_item_pedido "
    "WHERE i.sequencial_nota_saida = :sequencial_nota_saida AND ip.id_cultura IS NULL ORDER BY 1";
// Prescriptions are tied to note items rather than to the note, so the count goes through the item
// table. Zero means the note has none.
const char Nota_Tem_Receituario_SQL[] =
    "SELECT /*PRG#4492*/ count(*) FROM velmo_agr.emissao_receituario e "
    "JOIN velmo_ven.item_saida_produto i ON i.id_item_saida_produto = e.id_item_saida_produto "
    "WHERE i.sequencial_nota_saida = :sequencial_nota_saida";
// Only agronomists with at least one ART where encerrado is 0 are found, and DISTINCT folds
// several open ones into a single row. Just the column side is uppercased, so :WordSearch must
// arrive in upper case and carry its own % wildcards.
const char Pesquisa_Agronomo_SQL[] =
    "SELECT /*PRG#4492*/ DISTINCT a.nome AS \"Nome\", a.id_agronomo AS \"Código\", a.cpf AS \"CPF\" "
    "FROM velmo_agr.agronomo a JOIN velmo_agr.agronomo_art aa ON aa.id_agronomo = a.id_agronomo "
    "WHERE aa.encerrado = 0 AND upper(a.nome) LIKE :WordSearch ORDER BY 1";
// The work happens inside the database function, which takes the agronomist first and the note
// second. The first argument is the kind of id that Pesquisa_Agronomo_SQL returns as Código.
const char Imprime_Receituario_SQL[] =
    "SELECT /*PRG#4492*/ velmo_agr.pkg_emissao_receituario__imprime_receituario(:id_agronomo, :sequencial_nota_saida)";

// Each constant above has one entry here. A new statement needs its own line, and also an extern
// declaration seen before its definition if other source files are to use it, because a
// namespace-scope const is otherwise local to this one.
VELMO_SQL_CATALOG(NotaFaturada, Q_ConferePedido_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Q_ConfereTitulo_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Proposta_NFe_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Proposta_Nota_Serie_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Proposta_Formulario_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Nota_Mesmo_Numero_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Q_Doc_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Q_Tit_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Q_Item_Doc_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Marca_Doc_Impresso_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Q_ReceituarioB_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Q_Receituario_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Produtos_Sem_Cultura_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Nota_Tem_Receituario_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Pesquisa_Agronomo_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Imprime_Receituario_SQL);

}  // namespace invoicing
