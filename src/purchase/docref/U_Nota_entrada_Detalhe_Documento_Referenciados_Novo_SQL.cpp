/*
 * Holds the SELECT statements behind the pages of the referenced-document dialog, as constant
 * strings with named parameters; nothing here writes to the database. Much of it works in pairs: a
 * search with quoted column titles for the user to pick from, and a look-up that reads one record
 * by its key or by what was typed. Where both must accept the same records, they share a FROM and
 * WHERE macro, which is undefined after its last use. Some answers feed later statements: the
 * rancher's entity goes into the property queries, and the party's entity into the CT-e ones.
 */
#include "purchase/docref/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase::docref {

// The models a producer note is typed in, each with the species it sets.
const char Q_modeloDocumentoFiscal_SQL[] =
    "SELECT m.modelo_documento_fiscal, m.descricao_documento_fiscal FROM (VALUES (1, '1B - Nota Fiscal Avulsa'), "
    "(4, '04 - Nota Fiscal de Produtor'), (5, '55 - Nota Fiscal Eletrônica'), (6, '01 - Nota Fiscal Modelo 1'), "
    "(7, 'GTA - Guia Trânsito Animal')) m (modelo_documento_fiscal, descricao_documento_fiscal) ORDER BY m.modelo_documento_fiscal";

// Offers just the parties that have at least one purchase note. UNION drops identical rows, but a
// company held as client 10 and as supplier 25 still appears twice, because the code is part of
// the row.
const char PesquisaCnpjEntrada_SQL[] =
    "SELECT /*PRG #1754*/ x.razao_social \"Razão Social\", x.cgc \"CNPJ\", x.codigo \"Código\" FROM ("
    "SELECT c.razao_social, c.cgc, c.codigo_cliente AS codigo FROM velmo_fin.cliente c "
    "WHERE EXISTS (SELECT 1 FROM velmo_mat.nota_entrada n WHERE n.codigo_cliente = c.codigo_cliente) "
    "UNION SELECT f.razao_social, f.cgc, f.codigo_fornecedor FROM velmo_mat.fornecedor f "
    "WHERE EXISTS (SELECT 1 FROM velmo_mat.nota_entrada n WHERE n.codigo_fornecedor = f.codigo_fornecedor)) x";

// Both sides go through so_numero, so the typed CNPJ and the stored one are compared in the same
// form. The ordem column makes a client's name win over a supplier's when both tables hold the
// CNPJ. An unknown CNPJ gives no row.
const char NomeDoCnpj_SQL[] =
    "SELECT /*PRG #1754*/ x.razao_social FROM (SELECT c.razao_social, c.cgc, 1 AS ordem FROM velmo_fin.cliente c "
    "UNION ALL SELECT f.razao_social, f.cgc, 2 FROM velmo_mat.fornecedor f) x "
    "WHERE velmo.so_numero(x.cgc) = velmo.so_numero(CAST(:CGC AS varchar)) ORDER BY x.ordem LIMIT 1";

// Purchase notes of clients and suppliers that the note may reference: not cancelled or
// denied, not the note itself, not referenced by it yet (and of the CNPJ, when one is typed).
#define VELMO_NOTAS_REFERENCIAVEIS                                                                                        \
    "FROM velmo_mat.nota_entrada ne LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = ne.codigo_fornecedor "      \
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = ne.codigo_cliente "                                             \
    "WHERE (f.codigo_fornecedor IS NOT NULL OR c.codigo_cliente IS NOT NULL) "                                           \
    "AND (CAST(:CGC AS varchar) IS NULL OR velmo.so_numero(COALESCE(c.cgc, f.cgc)) = velmo.so_numero(CAST(:CGC AS varchar))) " \
    "AND substr(COALESCE(ne.situacao, ' '), 1, 1) NOT IN ('R', 'C') "                                                    \
    "AND ne.sequencial_nota_entrada <> CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "                                       \
    "AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_entrada_documentos d WHERE d.sequencial_nota_entrada = "                \
    "CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND d.nota_entrada_relacionada = ne.sequencial_nota_entrada) "

// A null :CGC lists the notes of all parties. A null situacao is read as ' ' and passes the status
// test; without the COALESCE, NOT IN would yield null and drop the note. :SEQUENCIAL_NOTA_ENTRADA
// must have a value, since a comparison by <> with null is true for no row and the list would be
// empty.
const char PesquisaNotaEntrada_SQL[] =
    "SELECT /*PRG #1754*/ ne.nota_entrada \"Número Documento\", ne.serie \"Série\", ne.especie \"Espécie\", "
    "COALESCE(c.razao_social, f.razao_social) \"Fornecedor/Cliente\", ne.sequencial_nota_entrada \"Sequencial\", "
    "ne.data_entrada \"Data\" " VELMO_NOTAS_REFERENCIAVEIS;

// The number is compared as text, so '123 ' finds note 123, and letters find nothing instead of
// failing a numeric cast. There is no LIMIT: a number used by several parties or series gives one
// row for each note, in key order, so the caller must be ready for none, one or many.
const char Q_BuscaNota_SQL[] =
    "SELECT /*PRG #1754*/ ne.nota_entrada \"Número Documento\", ne.serie \"Série\", ne.especie \"Espécie\", "
    "COALESCE(c.razao_social, f.razao_social) \"Fornecedor/Cliente\", ne.sequencial_nota_entrada \"Sequencial\" "
    VELMO_NOTAS_REFERENCIAVEIS "AND CAST(ne.nota_entrada AS varchar) = trim(CAST(:NOTA_ENTRADA AS varchar)) "
    "ORDER BY ne.sequencial_nota_entrada";

#undef VELMO_NOTAS_REFERENCIAVEIS

// Reads by key alone, without the filters of the search, so a note that is already referenced or
// has since been cancelled can still be shown. The LEFT JOINs keep the row when the note has no
// electronic record; chave_acesso is then null.
const char LeNotaEntrada_SQL[] =
    "SELECT /*PRG #1754*/ COALESCE(c.cgc, f.cgc) AS cgc, COALESCE(c.razao_social, f.razao_social) AS razao_social, ne.nota_entrada, "
    "ne.serie, ne.especie, nf.chave_acesso, ne.data_entrada FROM velmo_mat.nota_entrada ne "
    "LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = ne.codigo_fornecedor "
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = ne.codigo_cliente "
    "LEFT JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ne.id_nota_fiscal "
    "WHERE ne.sequencial_nota_entrada = CAST(:SEQUENCIAL AS numeric)";

// A load of the note's party: carried by the party as carrier, or holding an outgoing note of it
// (its client, or the supplier of the same entity).
#define VELMO_ROMANEIO_DA_PARTE                                                                                           \
    "(EXISTS (SELECT 1 FROM velmo_ven.transportadora t JOIN velmo_mat.fornecedor pf ON pf.id_entidade = t.id_entidade "   \
    "WHERE t.sequencial_transportadora = r.sequencial_transportadora AND pf.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric)) " \
    "OR EXISTS (SELECT 1 FROM velmo_mat.nota_saida pn LEFT JOIN velmo_fin.cliente pc ON pc.codigo_cliente = pn.codigo_cliente "     \
    "LEFT JOIN velmo_mat.fornecedor pf ON pf.id_entidade = pc.id_entidade WHERE pn.sequencial_romaneio = r.sequencial_romaneio "    \
    "AND (pn.codigo_cliente = CAST(:CODIGO_FORNECEDOR AS numeric) OR pf.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric) "   \
    "OR pn.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric))))"

// :CODIGO_FORNECEDOR is tried both as a supplier code and as a client code. The carrier is matched
// through id_entidade because it has a key of its own. EXISTS keeps a load with many notes of the
// party on a single row. NULLS LAST is needed because a descending sort in PostgreSQL would
// otherwise put undated loads first.
const char PesquisaRomaneio_SQL[] =
    "SELECT /*PRG #1754*/ r.sequencial_romaneio \"Romaneio\", CAST(r.data AS date) \"Data\", "
    "concat(r.placa_veiculo, ' / ', r.uf_placa) \"Placa / U.F.\" FROM velmo_ven.romaneio r WHERE " VELMO_ROMANEIO_DA_PARTE
    " ORDER BY r.data DESC NULLS LAST, r.sequencial_romaneio DESC";

// Applies the same party condition as the search to one load number. Being a count, it answers
// with a row even on failure: an unknown load, a null number or a load of another party gives 0.
const char RomaneioDaParte_SQL[] =
    "SELECT /*PRG #1754*/ count(*) FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = CAST(:SEQUENCIAL_ROMANEIO AS numeric) "
    "AND " VELMO_ROMANEIO_DA_PARTE;

// Outgoing notes of the load (and of its child loads) when one is given, else of the party;
// never cancelled or denied ones, nor those the note already references.
#define VELMO_NOTAS_SAIDA                                                                                                  \
    "FROM velmo_mat.nota_saida ns LEFT JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = ns.sequencial_romaneio "       \
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente "                                               \
    "LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = ns.codigo_fornecedor "                                      \
    "LEFT JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal "                                         \
    "WHERE substr(COALESCE(ns.situacao, ' '), 1, 1) NOT IN ('R', 'C') "                                                    \
    "AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_entrada_documentos d WHERE d.sequencial_nota_entrada = "                 \
    "CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND d.nota_saida_relacionada = ns.sequencial_nota_saida) "                  \
    "AND CASE WHEN CAST(:SEQUENCIAL_ROMANEIO AS numeric) IS NULL THEN COALESCE(" VELMO_ROMANEIO_DA_PARTE ", false) "       \
    "OR ns.codigo_cliente = CAST(:CODIGO_FORNECEDOR AS numeric) OR ns.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric) " \
    "ELSE ns.sequencial_romaneio = CAST(:SEQUENCIAL_ROMANEIO AS numeric) "                                                 \
    "OR r.sequencial_romaneio_mestre = CAST(:SEQUENCIAL_ROMANEIO AS numeric) END "

// With load 50 given, it lists the notes on load 50 and on loads whose sequencial_romaneio_mestre
// is 50, without testing the party. With a null load, it lists the party's own notes and also
// every note on a load of the party, even those of other clients, as the shared condition looks at
// the load. The CASE encloses the ORs, so the status and already-referenced tests apply in both
// modes. LeNotaSaida_SQL shares these filters, so a typed number cannot bring in a note the search
// leaves out.
const char PesquisaNotaSaida_SQL[] =
    "SELECT /*PRG #1754*/ ns.nota_saida \"Número Documento\", c.razao_social \"Cliente\", ns.sequencial_romaneio \"Romaneio\", "
    "ns.serie \"Série\", ns.especie \"Espécie\", ns.sequencial_nota_saida \"Sequencial\" " VELMO_NOTAS_SAIDA
    "ORDER BY ns.nota_saida";

// By its key after a search (POR_CHAVE 1), else by the number typed.
const char LeNotaSaida_SQL[] =
    "SELECT /*PRG #1754*/ ns.sequencial_nota_saida, ns.sequencial_romaneio, ns.nota_saida, ns.serie, ns.especie, nf.chave_acesso, "
    "COALESCE(f.razao_social, c.razao_social) AS nome " VELMO_NOTAS_SAIDA
    "AND CASE WHEN CAST(:POR_CHAVE AS numeric) = 1 THEN ns.sequencial_nota_saida = CAST(:VALOR AS numeric) "
    "ELSE CAST(ns.nota_saida AS varchar) = trim(CAST(:VALOR AS varchar)) END ORDER BY ns.sequencial_nota_saida LIMIT 1";

#undef VELMO_NOTAS_SAIDA
#undef VELMO_ROMANEIO_DA_PARTE

// The added row with code 0 stands for every supplier: PesquisaNotaProdutor_SQL treats 0, like
// null, as no supplier filter. The casts in the first SELECT fix the column types for the UNION.
const char PesquisaFornecedorRecebimento_SQL[] =
    "SELECT /*PRG #1754*/ x.codigo \"Código\", x.razao_social \"Razão Social\", x.fantasia \"Fantasia\" FROM ("
    "SELECT CAST(0 AS numeric) AS codigo, '<Todos>' AS razao_social, CAST(NULL AS varchar) AS fantasia "
    "UNION ALL SELECT f.codigo_fornecedor, f.razao_social, f.nome_fantasia FROM velmo_mat.fornecedor f) x ORDER BY x.codigo";

const char NomeFornecedor_SQL[] =
    "SELECT /*PRG #1754*/ f.razao_social FROM velmo_mat.fornecedor f WHERE f.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric)";

// Producer notes of cattle orders paid freight ("C") with a reception: of every supplier (0) or
// of the supplier's entity, of the reception given, not referenced by the note yet.
const char PesquisaNotaProdutor_SQL[] =
    "SELECT /*PRG #1754*/ nfp.id_nota_fiscal_produtor \"Código\", nfp.numero_nota_fiscal_produtor \"Número\", "
    "CAST(nfp.data_emissao AS date) \"Data\", nfp.especie \"Espécie\" FROM velmo_pec.nota_fiscal_produtor nfp "
    "JOIN velmo_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = nfp.id_ordem_compra_gado AND o.tipo_frete = 'C' "
    "WHERE EXISTS (SELECT 1 FROM velmo_pec.recebimento_gado rg WHERE rg.id_ordem_compra_gado = o.id_ordem_compra_gado "
    "AND (CAST(:ID_RECEBIMENTO_GADO AS numeric) IS NULL OR rg.id_recebimento_gado = CAST(:ID_RECEBIMENTO_GADO AS numeric))) "
    "AND (COALESCE(CAST(:CODIGO_FORNECEDOR AS numeric), 0) = 0 OR nfp.id_entidade IN (SELECT f.id_entidade FROM velmo_mat.fornecedor f "
    "WHERE f.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric))) "
    "AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_entrada_documentos d WHERE d.sequencial_nota_entrada = "
    "CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND d.id_nota_fiscal_produtor = nfp.id_nota_fiscal_produtor) "
    "ORDER BY nfp.data_emissao DESC NULLS LAST";

// An order can have several receptions, so the lateral subquery takes the one with the lowest key:
// of 31 and 40, it gives 31. ON true keeps the producer note when there is no reception, with
// valor_frete and id_recebimento_gado null. The freight comes from the reception, valor_total from
// the note.
const char LeNotaProdutor_SQL[] =
    "SELECT /*PRG #1754*/ nfp.id_nota_fiscal_produtor, nfp.numero_nota_fiscal_produtor, nfp.data_emissao, rg.valor_frete, nfp.serie, "
    "rg.id_recebimento_gado, nfp.valor_total FROM velmo_pec.nota_fiscal_produtor nfp "
    "LEFT JOIN LATERAL (SELECT r.id_recebimento_gado, r.valor_frete FROM velmo_pec.recebimento_gado r "
    "WHERE r.id_ordem_compra_gado = nfp.id_ordem_compra_gado ORDER BY r.id_recebimento_gado LIMIT 1) rg ON true "
    "WHERE nfp.id_nota_fiscal_produtor = CAST(:ID_NOTA_FISCAL_PRODUTOR AS numeric)";

// The counterpart of PesquisaNotaProdutor_SQL: each search can be narrowed by what the other one
// chose. Note and reception are linked only through their cattle order. With a null producer note,
// it lists the receptions of every 'C' order that has at least one such note, and EXISTS keeps
// each reception to one row however many notes the order has.
const char PesquisaRecebimento_SQL[] =
    "SELECT /*PRG #1754*/ rg.id_recebimento_gado \"Código\", rg.data_emissao \"Data Emissão\", rg.valor_frete \"Valor\" "
    "FROM velmo_pec.recebimento_gado rg JOIN velmo_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = rg.id_ordem_compra_gado "
    "AND o.tipo_frete = 'C' WHERE EXISTS (SELECT 1 FROM velmo_pec.nota_fiscal_produtor nfp "
    "WHERE nfp.id_ordem_compra_gado = o.id_ordem_compra_gado AND (CAST(:ID_NOTA_FISCAL_PRODUTOR AS numeric) IS NULL "
    "OR nfp.id_nota_fiscal_produtor = CAST(:ID_NOTA_FISCAL_PRODUTOR AS numeric))) ORDER BY rg.id_recebimento_gado DESC";

// No row means that the reception does not exist; a row with null means that it has no freight
// recorded.
const char FreteRecebimento_SQL[] =
    "SELECT /*PRG #1754*/ rg.valor_frete FROM velmo_pec.recebimento_gado rg "
    "WHERE rg.id_recebimento_gado = CAST(:ID_RECEBIMENTO_GADO AS numeric)";

// Shared so that a typed code is accepted only if the search would list it. The space at the end
// matters, because Pecuarista_SQL appends its WHERE directly.
#define VELMO_PECUARISTAS                                                                                                   \
    "FROM velmo_ven.entidade e JOIN velmo_ven.relacionamento_entidade r ON r.id_entidade = e.id_entidade "                   \
    "AND r.id_tipo_relacionamento = 5 "

// Shows codigo_entidade, the code Pecuarista_SQL takes, and not the internal id_entidade.
const char PesquisaPecuarista_SQL[] =
    "SELECT /*PRG #1754*/ e.codigo_entidade \"Entidade\", e.nome \"Nome\", e.cpf_cnpj \"CPF/CNPJ\" " VELMO_PECUARISTAS;

// Turns the entity code into its name and id_entidade, the key the property queries expect as
// :NP_ID_ENTIDADE. Passing them the code instead would select another entity's properties or none.
// ORDER BY with LIMIT 1 makes the answer repeatable if the join gives more than one row.
const char Pecuarista_SQL[] =
    "SELECT /*PRG #1754*/ e.nome, e.id_entidade " VELMO_PECUARISTAS
    "WHERE e.codigo_entidade = CAST(:CODIGO_ENTIDADE AS numeric) ORDER BY e.id_entidade LIMIT 1";

#undef VELMO_PECUARISTAS

// Of a rancher's properties 12 and 15 this gives 12; a rancher without properties, or a null
// entity, gives no row.
const char PrimeiraPropriedade_SQL[] =
    "SELECT /*PRG #1754*/ p.id_propriedade_rural, p.nome FROM velmo_coop.propriedade_rural p "
    "WHERE p.id_entidade = CAST(:NP_ID_ENTIDADE AS numeric) ORDER BY p.id_propriedade_rural LIMIT 1";

// concat_ws leaves out null parts together with their separator: 'Rua A' with a null complemento
// stays 'Rua A'. An empty string is not null, though, and would give 'Rua A, '.
const char PesquisaPropriedade_SQL[] =
    "SELECT /*PRG #1754*/ p.id_propriedade_rural \"Propriedade Rural\", p.inscricao_produtor \"Inscrição Produtor\", p.cep \"Cep\", "
    "p.cgc \"CNPJ\", concat_ws(', ', p.endereco, p.complemento) \"Endereço\", p.telefone \"Telefone\" "
    "FROM velmo_coop.propriedade_rural p WHERE p.id_entidade = CAST(:NP_ID_ENTIDADE AS numeric)";

// A property of another rancher has no description here.
const char DescricaoPropriedade_SQL[] =
    "SELECT /*PRG #1754*/ p.nome FROM velmo_coop.propriedade_rural p "
    "WHERE p.id_propriedade_rural = CAST(:NP_ID_PROPRIEDADE_RURAL AS numeric) AND p.id_entidade = CAST(:NP_ID_ENTIDADE AS numeric)";

// The supplier is tried first, then the client, and 0 is the answer when neither leads to an
// entity, so one row always comes back. With supplier 0 and client 25, the first CASE is null and
// client 25's entity is returned; a supplier code that is not found also falls through to the
// client. The codes must be unique in their tables, since a scalar subquery fails on two rows.
const char EntidadeDaParte_SQL[] =
    "SELECT /*PRG #1754*/ COALESCE(CASE WHEN COALESCE(CAST(:CODIGO_FORNECEDOR AS numeric), 0) > 0 THEN (SELECT f.id_entidade "
    "FROM velmo_mat.fornecedor f WHERE f.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric)) END, "
    "CASE WHEN COALESCE(CAST(:CODIGO_CLIENTE AS numeric), 0) > 0 THEN (SELECT c.id_entidade FROM velmo_fin.cliente c "
    "WHERE c.codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric)) END, 0)";

// Authorised CT-e of the party's entity in any of the five roles that no other purchase note
// references: the search and the typed look-up leave out the same ones.
#define VELMO_CTE_DA_PARTE                                                                                                  \
    "FROM velmo_fis.cte ct LEFT JOIN velmo_ven.entidade e ON e.id_entidade = CAST(:ID_ENTIDADE AS numeric) "                 \
    "WHERE ct.situacao = 'A' AND CAST(:ID_ENTIDADE AS numeric) IN (ct.id_entidade_emit, ct.remetente_id_entidade, "          \
    "ct.destinatario_id_entidade, ct.tomador_id_entidade, ct.expedidor_id_entidade) "                                        \
    "AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_entrada_documentos d WHERE d.id_cte = ct.id_cte "                         \
    "AND d.sequencial_nota_entrada <> CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)) "

// The entity is joined on the parameter and not on the CT-e, so the "Fornecedor/Cliente" column
// repeats the party's own name whichever role it has. A CT-e already referenced by this same note
// is still listed, unlike in the note searches, because only references from other notes exclude
// it.
const char PesquisaCTe_SQL[] =
    "SELECT /*PRG #1754*/ ct.id_cte \"CTE\", ct.numero_documento \"Número Documento\", ct.serie \"Série\", ct.especie \"Espécie\", "
    "e.nome \"Fornecedor/Cliente\", ct.data_emissao \"Data Emissão\", ct.chave_acesso \"Chave Acesso\" " VELMO_CTE_DA_PARTE
    "ORDER BY ct.data_emissao DESC NULLS LAST";

// :ID_CTE is matched against the key id_cte, the first column of the search, and not against
// numero_documento. The comparison is made as text, so input that is not a number finds no row
// instead of raising an error.
const char LeCTe_SQL[] =
    "SELECT /*PRG #1754*/ e.nome, ct.numero_documento, ct.serie, ct.especie, ct.chave_acesso, ct.data_emissao " VELMO_CTE_DA_PARTE
    "AND CAST(ct.id_cte AS varchar) = trim(CAST(:ID_CTE AS varchar))";

#undef VELMO_CTE_DA_PARTE

// Every statement above has one entry here under the same group name; the shared macros have none,
// being already expanded into the strings. A statement added or renamed above needs its line here
// changed too.
VELMO_SQL_CATALOG(DocumentoReferenciadoNota, Q_modeloDocumentoFiscal_SQL);
VELMO_SQL_CATALOG(DocumentoReferenciadoNota, PesquisaCnpjEntrada_SQL);
VELMO_SQL_CATALOG(DocumentoReferenciadoNota, NomeDoCnpj_SQL);
VELMO_SQL_CATALOG(DocumentoReferenciadoNota, PesquisaNotaEntrada_SQL);
VELMO_SQL_CATALOG(DocumentoReferenciadoNota, Q_BuscaNota_SQL);
VELMO_SQL_CATALOG(DocumentoReferenciadoNota, LeNotaEntrada_SQL);
VELMO_SQL_CATALOG(DocumentoReferenciadoNota, PesquisaRomaneio_SQL);
VELMO_SQL_CATALOG(DocumentoReferenciadoNota, RomaneioDaParte_SQL);
VELMO_SQL_CATALOG(DocumentoReferenciadoNota, PesquisaNotaSaida_SQL);
VELMO_SQL_CATALOG(DocumentoReferenciadoNota, LeNotaSaida_SQL);
VELMO_SQL_CATALOG(DocumentoReferenciadoNota, PesquisaFornecedorRecebimento_SQL);
VELMO_SQL_CATALOG(DocumentoReferenciadoNota, NomeFornecedor_SQL);
VELMO_SQL_CATALOG(DocumentoReferenciadoNota, PesquisaNotaProdutor_SQL);
VELMO_SQL_CATALOG(DocumentoReferenciadoNota, LeNotaProdutor_SQL);
VELMO_SQL_CATALOG(DocumentoReferenciadoNota, PesquisaRecebimento_SQL);
VELMO_SQL_CATALOG(DocumentoReferenciadoNota, FreteRecebimento_SQL);
VELMO_SQL_CATALOG(DocumentoReferenciadoNota, PesquisaPecuarista_SQL);
VELMO_SQL_CATALOG(DocumentoReferenciadoNota, Pecuarista_SQL);
VELMO_SQL_CATALOG(DocumentoReferenciadoNota, PrimeiraPropriedade_SQL);
VELMO_SQL_CATALOG(DocumentoReferenciadoNota, PesquisaPropriedade_SQL);
VELMO_SQL_CATALOG(DocumentoReferenciadoNota, DescricaoPropriedade_SQL);
VELMO_SQL_CATALOG(DocumentoReferenciadoNota, EntidadeDaParte_SQL);
VELMO_SQL_CATALOG(DocumentoReferenciadoNota, PesquisaCTe_SQL);
VELMO_SQL_CATALOG(DocumentoReferenciadoNota, LeCTe_SQL);

}  // namespace purchase::docref
