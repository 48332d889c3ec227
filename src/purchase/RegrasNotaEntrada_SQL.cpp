/*
 * Supplies the facts on which the rules of an entry note decide: keys for a new note, duplicates
 * and party states before saving, and the links and distributions already stored. The statements
 * return counts, flags or a single matching row and leave the verdict to the caller. Three do more
 * than read tables: R_NovaNota_SQL advances two sequences, R_TravaNumeracaoDevolucao_SQL calls a
 * database function on the numbering, and R_BoletimFaturado_SQL updates a row. Parameters are cast
 * in the text, so a null still has a definite type.
 */
#include "purchase/RegrasNotaEntrada_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// The one-row subselect with left joins keeps the new numbers even when the company is unknown;
// its name, state and country are then null. Each run uses up a value of both sequences, and a
// rollback does not give them back, so gaps are normal. The date is cut to midnight.
const char R_NovaNota_SQL[] =
    "SELECT /*PRG #1753*/ nextval('velmo_mat.sq_nota_entrada') AS sequencial, nextval('velmo_mat.sq_senha_nota') AS senha, "
    "date_trunc('day', velmo.sysdate()) AS hoje, e.razao_social, e.uf, p.codigo_pais FROM (SELECT 1) x "
    "LEFT JOIN velmo_fis.empresa e ON e.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) "
    "LEFT JOIN velmo_fis.pais p ON p.id_pais = e.id_pais";

// What the save's checks read before the row changes: another note of the same number (of the
// supplier, or of the customer when there is no supplier; of the rural property when there is
// one), the supplier, the category and the note's NF-e. One text for each case, so that the
// server keeps one plan for it instead of planning each run for the values given.
#define VELMO_LEITURA_ANTES_GRAVAR(parte, propriedade)                                                                   \
    "SELECT /*PRG #1753*/ (SELECT count(*) FROM velmo_mat.nota_entrada n "                                               \
    "WHERE n.sequencial_nota_entrada <> CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "                                      \
    "AND n.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) " parte                                                      \
    "AND COALESCE(n.nota_entrada, 0) = COALESCE(CAST(:NOTA_ENTRADA AS numeric), 0) "                                     \
    "AND n.serie = CAST(:SERIE AS varchar) AND upper(n.especie) = upper(CAST(:ESPECIE AS varchar)) "                      \
    "AND n.origem = CAST(:ORIGEM AS varchar) " propriedade ") "                                                           \
    "AS mesma_especie, "                                                                                                 \
    "f.codigo_fornecedor AS fornecedor_ativo, f.forma_calculo_difal, " \
    "c.id_categoria_nota_entrada AS categoria, c.descricao, COALESCE(c.ativa, 0) AS ativa, COALESCE(c.devolucao, 0) AS devolucao, " \
    "COALESCE(c.imprime_nota_devolucao, 0) AS imprime_nota_devolucao, c.atualiza_estoque_entrada, " \
    "COALESCE(c.nota_complemento, 0) AS nota_complemento, COALESCE(c.solicita_numero_recepcao, 0) AS solicita_numero_recepcao, " \
    "COALESCE(c.exige_ordem_compra_animais, 0) AS exige_ordem_compra_animais, " \
    "COALESCE(c.possui_recepcao_fisica, 0) AS possui_recepcao_fisica, " \
    "COALESCE(c.validar_emissao_ordem_compra, 0) AS validar_emissao_ordem_compra, " \
    "CASE WHEN COALESCE(c.utiliza_permissao_usuario, 0) = 0 OR EXISTS (SELECT 1 FROM velmo_mat.categoria_entrada_usuario u " \
    "WHERE u.id_categoria_nota_entrada = c.id_categoria_nota_entrada AND upper(u.username) = upper(CAST(session_user AS varchar))) " \
    "THEN 1 ELSE 0 END AS permitida, " \
    "(SELECT nf.situacao FROM velmo_nfe.nota_fiscal nf JOIN velmo_mat.nota_entrada e ON e.id_nota_fiscal = nf.id_nota_fiscal " \
    "WHERE e.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)) AS situacao_nfe " \
    "FROM (SELECT 1) x " \
    "LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric) AND COALESCE(f.situacao, 'A') = 'A' " \
    "LEFT JOIN velmo_mat.categoria_nota_entrada c ON c.id_categoria_nota_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric)"
// These fragments are glued into the count of equal notes by literal concatenation, so each must
// begin with AND and keep its separating space. A null supplier code equals nothing and makes the
// count 0, which is why a note without supplier needs the customer's condition.
#define VELMO_DO_FORNECEDOR "AND n.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric) "
// Notes that have a supplier are left out even when the customer is the same: one with supplier 10
// and customer 7 does not count as a duplicate for customer 7.
#define VELMO_DO_CLIENTE "AND n.codigo_fornecedor IS NULL AND n.codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric) "
// No space is needed at the end, as the macro closes the subselect right after it.
#define VELMO_DA_PROPRIEDADE "AND n.id_propriedade_rural = CAST(:ID_PROPRIEDADE_RURAL AS numeric)"

// The note itself is excluded by its key, a missing number equals 0, and the kind ignores case
// while series and origin do not. An inactive supplier comes back as null, just like an unknown
// one. Test categoria for null before permitida: for an unknown category the missing permission
// flag reads as 0 and permitida is 1.
const char R_LeituraAntesGravar_SQL[] = VELMO_LEITURA_ANTES_GRAVAR(VELMO_DO_FORNECEDOR, "");
// With the property condition, the same number from the same supplier is a duplicate only within
// one property.
const char R_LeituraAntesGravarPropriedade_SQL[] = VELMO_LEITURA_ANTES_GRAVAR(VELMO_DO_FORNECEDOR, VELMO_DA_PROPRIEDADE);
// The supplier parameter must still be bound here, because the join that fills fornecedor_ativo
// uses it; null simply gives a null supplier.
const char R_LeituraAntesGravarCliente_SQL[] = VELMO_LEITURA_ANTES_GRAVAR(VELMO_DO_CLIENTE, "");
const char R_LeituraAntesGravarClientePropriedade_SQL[] = VELMO_LEITURA_ANTES_GRAVAR(VELMO_DO_CLIENTE, VELMO_DA_PROPRIEDADE);

// The flag is returned as stored, so a null flag and an unknown model, which gives no row, are
// different results.
const char R_ModeloEletronico_SQL[] =
    "SELECT /*PRG #1753*/ m.eletronico FROM velmo_fis.modelo_documento_efd m "
    "WHERE m.id_modelo_documento_efd = CAST(:ID_MODELO_DOCUMENTO_EFD AS numeric)";

// The state is the typed one, else that of the supplier's entity, else the customer's. Only the
// typed state has its empty text turned into null, so '' falls through to the supplier. The code
// '0' stands both for an unregistered state and for a registered one without code; cadastrado is
// null only in the first case.
const char R_OrgaoSefazEstado_SQL[] =
    "SELECT /*PRG #1753*/ p.uf, e.uf AS cadastrado, COALESCE(e.codigo_orgao_sefaz, '0') AS codigo_orgao_sefaz "
    "FROM (SELECT COALESCE(NULLIF(CAST(:UF AS varchar), ''), "
    "(SELECT en.uf FROM velmo_mat.fornecedor f JOIN velmo_ven.entidade en ON en.id_entidade = f.id_entidade "
    "WHERE f.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric)), "
    "(SELECT c.uf FROM velmo_fin.cliente c WHERE c.codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric))) AS uf) p "
    "LEFT JOIN velmo_mat.estado e ON e.uf = p.uf";

// The first document found wins: the property's own CNPJ, then the farmer's CNPJ or, unless
// possui_cnpj is 1, cpf_cnpj, then the entity's. Only the last is stripped of punctuation, so
// '12.345-6' becomes '123456', while the others come as stored. An unknown property gives no row.
const char R_DocumentoPropriedade_SQL[] =
    "SELECT /*PRG #1753*/ COALESCE(NULLIF(pr.cnpj_propriedade, ''), "
    "CASE WHEN pe.id_entidade IS NOT NULL THEN CASE WHEN pe.possui_cnpj = 1 THEN pe.cnpj ELSE pe.cpf_cnpj END END, "
    "regexp_replace(en.cpf_cnpj, '[^0-9A-Za-z]', '', 'g')) AS documento "
    "FROM velmo_pec.propriedade_rural pr LEFT JOIN velmo_pec.pecuarista pe ON pe.id_entidade = pr.id_entidade "
    "LEFT JOIN velmo_ven.entidade en ON en.id_entidade = pr.id_entidade "
    "WHERE pr.id_propriedade_rural = CAST(:ID_PROPRIEDADE_RURAL AS numeric)";

// Suppliers are matched through their entity, so a reception entered under another supplier code
// of the same entity counts too. A supplier without entity matches nothing, not even its own
// receptions.
const char R_RecepcaoDaNota_SQL[] =
    "SELECT /*PRG #1753*/ count(*) FROM velmo_ven.recepcao_produto r JOIN velmo_mat.fornecedor rf ON rf.codigo_fornecedor = r.codigo_fornecedor "
    "JOIN velmo_mat.fornecedor f ON f.id_entidade = rf.id_entidade AND f.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric) "
    "WHERE r.nota_entrada = CAST(:NOTA_ENTRADA AS numeric) AND r.serie = CAST(:SERIE AS varchar)";

// The search picks customer or supplier by :DEVOLUCAO, while cod_cli_for is picked by the found
// note's own category. The two can differ: with :DEVOLUCAO 0 a note is found by its supplier, but
// if its category is a return the customer's code comes back. Of several matches the lowest key is
// taken.
const char R_NotaComplementada_SQL[] =
    "SELECT /*PRG #1753*/ n.codigo_empresa, n.sequencial_nota_entrada, "
    "CASE WHEN COALESCE(c.devolucao, 0) = 1 THEN n.codigo_cliente ELSE n.codigo_fornecedor END AS cod_cli_for, "
    "COALESCE(c.devolucao, 0) AS devolucao, n.nota_entrada, n.serie, n.nota_complemento, n.serie_complemento "
    "FROM velmo_mat.nota_entrada n LEFT JOIN velmo_mat.categoria_nota_entrada c ON c.id_categoria_nota_entrada = n.id_categoria_nota_entrada "
    "WHERE n.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) AND n.nota_entrada = CAST(:NOTA_COMPLEMENTO AS numeric) "
    "AND n.serie = CAST(:SERIE_COMPLEMENTO AS varchar) "
    "AND CASE WHEN CAST(:DEVOLUCAO AS numeric) = 1 THEN n.codigo_cliente ELSE n.codigo_fornecedor END = CAST(:COD_CLI_FOR AS numeric) "
    "ORDER BY n.sequencial_nota_entrada LIMIT 1";

// Two independent counts in one row, each 0 when its parameter is null. The commitment counts when
// it is active, of financial type 1, and its code is an account without children. That account may
// belong to the company or to one that lists it as a branch: if company 3 is a branch of 1,
// accounts of both are accepted.
const char R_ContaContabilNota_SQL[] =
    "SELECT /*PRG #1753*/ (SELECT count(*) FROM velmo_ger.objeto_custo o JOIN velmo_fis.conta_contabil_objeto_custo x "
    "ON x.codigo_objeto_custo = o.codigo_objeto_custo AND x.codigo_conta_contabil = CAST(:CODIGO_CONTA_CONTABIL AS numeric) "
    "WHERE o.codigo_objeto_custo = CAST(:CODIGO_OBJETO_CUSTO AS numeric) AND o.ativo = 1) AS objeto_na_conta, "
    "(SELECT count(*) FROM velmo_ger.empenho e JOIN velmo_fis.conta_contabil c ON c.conta = e.codigo_empenho "
    "WHERE e.codigo_empenho = CAST(:CODIGO_EMPENHO AS numeric) AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1 "
    "AND (c.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) OR c.codigo_empresa IN (SELECT fi.codigo_empresa "
    "FROM velmo_fis.filial fi WHERE fi.codigo_empresa_filial = CAST(:CODIGO_EMPRESA AS numeric))) "
    "AND velmo_fis.pkg_conta_contabil__possui_filhos(c.codigo_conta_contabil) = 0) AS empenho_valido";

// A note is compared by its customer, and by its supplier code only when it has no customer. The
// company is not part of the search.
const char R_OrigemComplementoDevolucao_SQL[] =
    "SELECT /*PRG #1753*/ count(*) FROM velmo_mat.nota_entrada n "
    "WHERE n.nota_entrada = CAST(:NOTA_COMPLEMENTO AS numeric) AND n.serie = CAST(:SERIE_COMPLEMENTO AS varchar) "
    "AND COALESCE(n.codigo_cliente, n.codigo_fornecedor) = CAST(:CODIGO_CLIENTE AS numeric)";

// Kind and series come from the company's parameters, not from the note, and are passed as arrays
// of one element. A company without a parameters row gives no row, and then the function is not
// called at all.
const char R_TravaNumeracaoDevolucao_SQL[] =
    "SELECT /*PRG #1753*/ velmo_mat.trava_numeracao_nota(ARRAY[p.codigo_empresa], ARRAY[CAST(p.especie_devolucao_saida AS varchar)], "
    "ARRAY[CAST(p.serie_devolucao_saida AS varchar)]) FROM velmo_ven.parametros p WHERE p.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)";

// The supplier is given directly or found as the one sharing the customer's entity, which covers
// notes that carry only a customer. The earliest expiry comes first and is not tested here; the
// date is returned for the caller to compare.
const char R_ControleTimbrado_SQL[] =
    "SELECT /*PRG #1753*/ t.id_controle_timbrado, t.data_validade FROM velmo_fis.controle_timbrado t "
    "WHERE t.numero_timbrado = CAST(:NUMERO_TIMBRADO AS varchar) "
    "AND (t.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric) OR t.codigo_fornecedor IN (SELECT f.codigo_fornecedor "
    "FROM velmo_mat.fornecedor f JOIN velmo_fin.cliente c ON c.id_entidade = f.id_entidade "
    "WHERE c.codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric))) "
    "ORDER BY t.data_validade, t.id_controle_timbrado LIMIT 1";

// Stricter than R_RecepcaoDaNota_SQL: the company and the exact supplier code must match, and the
// reception must be of type 'N'.
const char R_RecepcaoFisica_SQL[] =
    "SELECT /*PRG #1753*/ r.id_recepcao_produto, r.data_recepcao FROM velmo_ven.recepcao_produto r "
    "WHERE r.tipo_recepcao = 'N' AND r.nota_entrada = CAST(:NOTA_ENTRADA AS numeric) AND r.serie = CAST(:SERIE AS varchar) "
    "AND r.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) AND r.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric) "
    "ORDER BY r.id_recepcao_produto LIMIT 1";

// The inner join on the category makes both counts 0 unless it asks for equipment on the items. A
// line is counted in sem_bem when its asset is null or 0, and in sem_frota when it is the
// company's fuel and lacks quantity or km: 40 litres with km 0 counts. One line can be in both.
// Without fleet parameters for the company no material is recognised as fuel.
const char R_DistribuicaoFechamento_SQL[] =
    "SELECT /*PRG #1753*/ count(*) FILTER (WHERE COALESCE(o.id_bem, 0) = 0) AS sem_bem, "
    "count(*) FILTER (WHERE m.codigo_grupo = pe.codigo_grupo_combustivel AND m.codigo_familia = pe.codigo_familia_combustivel "
    "AND (COALESCE(o.quantidade_combustivel, 0) = 0 OR COALESCE(o.km_atual, 0) = 0)) AS sem_frota "
    "FROM velmo_mat.nota_entrada n JOIN velmo_mat.categoria_nota_entrada c ON c.id_categoria_nota_entrada = n.id_categoria_nota_entrada "
    "AND c.informar_equipamento_item = 1 "
    "JOIN velmo_mat.objeto_custo_item_entrada o ON o.sequencial_nota_entrada = n.sequencial_nota_entrada "
    "LEFT JOIN velmo_mat.material m ON m.codigo_material = o.codigo_material "
    "LEFT JOIN velmo_fro.parametro_empresa pe ON pe.codigo_empresa = n.codigo_empresa "
    "WHERE n.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)";

const char R_OrdemEntregueDaNota_SQL[] =
    "SELECT /*PRG #1753*/ count(*) FROM velmo_mat.ordem_compra_entregue o "
    "WHERE o.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)";

// The present state is not checked, and an unknown or null key updates no row without raising an
// error, so the caller must look at the row count if it matters.
const char R_BoletimFaturado_SQL[] =
    "UPDATE /*PRG #1753*/ velmo_ven.boletim_ocorrencia_dev SET situacao = 'I' "
    "WHERE id_boletim_ocorrencia_dev = CAST(:id_boletim_ocorrencia_dev AS numeric)";

// Each party's entity state, by its code (null: the party is not asked for or not registered;
// -1: it has no entity; else the entity's flag, 0 when the entity is gone).
#define VELMO_ESTADO_ENTIDADE(tabela, chave, parametro)                                                          \
    "(SELECT CASE WHEN t.id_entidade IS NULL THEN -1 ELSE COALESCE((SELECT e.ativa FROM velmo_ven.entidade e " \
    "WHERE e.id_entidade = t.id_entidade LIMIT 1), 0) END FROM " tabela " t WHERE t." chave " = " parametro " LIMIT 1)"
// The columns bear the names of the party codes but hold the states, not the codes. An existing
// entity whose flag is null also reads as 0. Each party has its own subselect, so one missing
// party does not remove the row or affect the others.
const char R_EntidadesDasPartes_SQL[] =
    "SELECT /*PRG #1753*/ "
    VELMO_ESTADO_ENTIDADE("velmo_mat.fornecedor", "codigo_fornecedor", "CAST(:CODIGO_FORNECEDOR AS numeric)") " AS codigo_fornecedor, "
    VELMO_ESTADO_ENTIDADE("velmo_fin.cliente", "codigo_cliente", "CAST(:CODIGO_CLIENTE AS numeric)") " AS codigo_cliente, "
    VELMO_ESTADO_ENTIDADE("velmo_ven.transportadora", "sequencial_transportadora", "CAST(:SEQUENCIAL_TRANSPORTADORA AS numeric)")
    " AS sequencial_transportadora, "
    VELMO_ESTADO_ENTIDADE("velmo_rh.funcionario", "codigo_funcionario", "CAST(:CODIGO_FUNCIONARIO AS numeric)") " AS codigo_funcionario";
#undef VELMO_ESTADO_ENTIDADE

VELMO_SQL_CATALOG(RegrasNotaEntrada, R_NovaNota_SQL);
VELMO_SQL_CATALOG(RegrasNotaEntrada, R_EntidadesDasPartes_SQL);
VELMO_SQL_CATALOG(RegrasNotaEntrada, R_LeituraAntesGravar_SQL);
VELMO_SQL_CATALOG(RegrasNotaEntrada, R_LeituraAntesGravarPropriedade_SQL);
VELMO_SQL_CATALOG(RegrasNotaEntrada, R_LeituraAntesGravarCliente_SQL);
VELMO_SQL_CATALOG(RegrasNotaEntrada, R_LeituraAntesGravarClientePropriedade_SQL);
VELMO_SQL_CATALOG(RegrasNotaEntrada, R_ModeloEletronico_SQL);
VELMO_SQL_CATALOG(RegrasNotaEntrada, R_OrgaoSefazEstado_SQL);
VELMO_SQL_CATALOG(RegrasNotaEntrada, R_DocumentoPropriedade_SQL);
VELMO_SQL_CATALOG(RegrasNotaEntrada, R_RecepcaoDaNota_SQL);
VELMO_SQL_CATALOG(RegrasNotaEntrada, R_NotaComplementada_SQL);
VELMO_SQL_CATALOG(RegrasNotaEntrada, R_ContaContabilNota_SQL);
VELMO_SQL_CATALOG(RegrasNotaEntrada, R_OrigemComplementoDevolucao_SQL);
VELMO_SQL_CATALOG(RegrasNotaEntrada, R_TravaNumeracaoDevolucao_SQL);
VELMO_SQL_CATALOG(RegrasNotaEntrada, R_ControleTimbrado_SQL);
VELMO_SQL_CATALOG(RegrasNotaEntrada, R_RecepcaoFisica_SQL);
VELMO_SQL_CATALOG(RegrasNotaEntrada, R_DistribuicaoFechamento_SQL);
VELMO_SQL_CATALOG(RegrasNotaEntrada, R_OrdemEntregueDaNota_SQL);
VELMO_SQL_CATALOG(RegrasNotaEntrada, R_BoletimFaturado_SQL);

}  // namespace purchase
