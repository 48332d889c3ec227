#include "receivables/U_Instrucao_Titulo_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace receivables {

const char Q_Empresa_Instrucao_SQL[] =
    "SELECT CAST(0 AS numeric) AS CODIGO_EMPRESA, CAST('<Todas>' AS varchar) AS RAZAO_SOCIAL\n"
    "UNION ALL\n"
    "SELECT e.codigo_empresa, '(' || to_char(e.codigo_empresa, 'FM09') || ') ' || e.razao_social\n"
    "  FROM velmo_fis.empresa e WHERE velmo.permissao_empresa(e.codigo_empresa) = 1\n"
    "ORDER BY 2";

// The open titles of a company and a local company (0: every one).
#define VELMO_TITULO_INSTRUCAO_COLUNAS                                                                             \
    "SELECT T.Sequencial_Titulo_Receber \"Chave\", T.Numero_Titulo \"Numero\", T.Codigo_Empresa \"Codigo Empresa\",\n" \
    "       T.Codigo_Especie \"Especie\", T.Descricao_Titulo \"Favorecido\", T.Data_Vencimento \"Vencimento\", T.Valor \"Valor\",\n" \
    "       T.Codigo_Cliente \"Codigo Cliente\", T.Data_Emissao \"Data Emissão\", T.Origem \"Origem\", T.Codigo_Banco \"Codigo Banco\",\n" \
    "       T.Abatimento, T.numero_titulo_banco, T.sequencial_bordero \"Borderô\",\n"                                   \
    "       VELMO_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(T.Sequencial_Titulo_Receber) VALOR_ABERTO\n"                     \
    "  FROM VELMO_FIN.V_Titulo_Receber T\n"                                                                          \
    " WHERE T.Data_Baixa is null\n"                                                                                  \
    "   AND T.codigo_empresa = CASE WHEN CAST(:empresa AS numeric) = 0 THEN T.codigo_empresa ELSE CAST(:empresa AS numeric) END\n" \
    "   AND T.codigo_empresa_local = CASE WHEN CAST(:codigo_empresa_local AS numeric) = 0 THEN T.codigo_empresa_local\n"          \
    "                                     ELSE CAST(:codigo_empresa_local AS numeric) END\n"

const char Q_Titulo_Instrucao_SQL[] = VELMO_TITULO_INSTRUCAO_COLUNAS;
const char Q_Titulo_Vencimento_SQL[] =
    VELMO_TITULO_INSTRUCAO_COLUNAS
    "   AND T.data_vencimento between CAST(:data_inicial AS timestamp) and CAST(:data_final AS timestamp)\n";
const char Q_Titulo_Emissao_SQL[] =
    VELMO_TITULO_INSTRUCAO_COLUNAS
    "   AND T.data_emissao between CAST(:data_inicial AS timestamp) and CAST(:data_final AS timestamp)\n";
#undef VELMO_TITULO_INSTRUCAO_COLUNAS

// Titles of closed load folders sent to the bank by slip that no instruction has sent yet.
const char Q_PastasFechadas_SQL[] =
    "SELECT DISTINCT T.Sequencial_Titulo_Receber \"Chave\", T.Numero_Titulo \"Numero\", T.Codigo_Empresa \"Codigo Empresa\",\n"
    "       E.Codigo_Especie \"Especie\", CAST(substr(VELMO_FIN.DESCRICAO_TITULO_RECEBER(T.Sequencial_Titulo_Receber), 1, 40) AS varchar(40)) \"Favorecido\",\n"
    "       T.Data_Vencimento \"Vencimento\", T.Valor \"Valor\", T.Codigo_Cliente \"Codigo Cliente\", T.Data_Emissao \"Data Emissão\",\n"
    "       T.Origem \"Origem\", T.Codigo_Banco \"Codigo Banco\", T.Abatimento, T.numero_titulo_banco, T.sequencial_bordero \"Borderô\",\n"
    "       VELMO_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(T.Sequencial_Titulo_Receber) VALOR_ABERTO\n"
    "  FROM VELMO_FIN.Titulo_Receber T\n"
    "  JOIN VELMO_FIN.Relacionamento_Titulo_Receber R ON R.sequencial_titulo_receber = T.sequencial_titulo_receber\n"
    "  JOIN VELMO_VEN.Item_Romaneio IR ON IR.sequencial_nota_saida = R.sequencial_nota_saida\n"
    "  JOIN VELMO_VEN.Romaneio RO ON RO.sequencial_romaneio = IR.sequencial_romaneio\n"
    "  JOIN VELMO_FIN.Especie_Titulo E ON E.sequencial_especie_titulo = T.sequencial_especie_titulo\n"
    "  JOIN VELMO_FIN.Especie_Cobranca C ON C.id_especie_cobranca = T.id_especie_cobranca\n"
    " WHERE T.Data_Baixa is null AND RO.data_baixa is not null AND E.remessa_bancaria = 1 AND C.tipo = 'CO'\n"
    "   AND NOT EXISTS (SELECT 1 FROM VELMO_FIN.Instrucao_Titulo I\n"
    "                     JOIN VELMO_FIN.Instrucao_Cobranca IC ON IC.codigo_instrucao = I.codigo_instrucao\n"
    "                    WHERE I.sequencial_titulo_receber = T.sequencial_titulo_receber AND IC.gera_remessa = 1)\n"
    "   AND T.codigo_empresa = CASE WHEN CAST(:empresa AS numeric) = 0 THEN T.codigo_empresa ELSE CAST(:empresa AS numeric) END\n"
    "   AND T.codigo_empresa_local = CASE WHEN CAST(:codigo_empresa_local AS numeric) = 0 THEN T.codigo_empresa_local\n"
    "                                     ELSE CAST(:codigo_empresa_local AS numeric) END\n";
const char Q_PastasFechadasEspecie_SQL[] = " AND E.CODIGO_ESPECIE = CAST(:CODIGO_ESPECIE AS varchar)";

const char Q_Parametro_Instrucao_SQL[] =
    "SELECT codigo_instrucao_cobranca FROM velmo_fin.parametros WHERE codigo_empresa = CAST(:empresa AS numeric)";

const char Q_InstrucaoCatalogo_SQL[] =
    "SELECT ic.campo_modificacao, ic.descricao, ic.gera_remessa, ic.tipo_complemento, ic.complemento,\n"
    "       velmo_fin.pkg_instrucao_cobranca__permissao_usuario(ic.codigo_instrucao) permissao\n"
    "  FROM velmo_fin.instrucao_cobranca ic\n"
    " WHERE ic.codigo_instrucao = CAST(:codigo AS numeric)";
const char Q_TipoComplemento_SQL[] =
    "SELECT ic.tipo_complemento FROM velmo_fin.instrucao_cobranca ic WHERE ic.codigo_instrucao = CAST(:codigo AS numeric)";

// Only the instructions the user may give, up to the company's ceiling when it has one.
const char PesquisaInstrucaoTela_SQL[] =
    "SELECT upper(ic.descricao) \"Descrição\", ic.codigo_instrucao \"Código\"\n"
    "  FROM velmo_fin.instrucao_cobranca ic\n"
    " WHERE velmo_fin.pkg_instrucao_cobranca__permissao_usuario(ic.codigo_instrucao) = 1\n"
    "   AND ic.codigo_instrucao <= COALESCE((SELECT p.codigo_instrucao_cobranca FROM velmo_fin.parametros p\n"
    "                                         WHERE p.codigo_empresa = velmo.pkg_velmo__get_empresa()), ic.codigo_instrucao)";
const char PesquisaEspecieCobrancaInstrucao_SQL[] =
    "SELECT ec.id_especie_cobranca \"Código\", ec.descricao \"Descrição\" FROM velmo_fin.especie_cobranca ec";
const char PesquisaEspecieTituloInstrucao_SQL[] =
    "SELECT et.descricao \"Descrição\", et.codigo_especie \"Código\" FROM velmo_fin.especie_titulo et";

const char Q_EspecieCobranca_SQL[] =
    "SELECT ec.descricao, ec.tipo, ec.codigo_banco, ec.percentual_mora_diaria, ec.multa\n"
    "  FROM velmo_fin.especie_cobranca ec WHERE ec.id_especie_cobranca = CAST(:id AS numeric)";

const char Q_EmpresaLocal_SQL[] = "SELECT e.razao_social FROM velmo_fis.empresa e WHERE e.codigo_empresa = CAST(:codigo AS numeric)";
const char PesquisaEmpresaLocal_SQL[] =
    "SELECT e.codigo_empresa \"Código\", e.razao_social \"Razão Social\" FROM velmo_fis.empresa e ORDER BY e.codigo_empresa";

// The accounts of the species' bank held by the local company or one of its branches; a typed
// number (empty: any) and a chosen key (0: any) narrow them.
const char Q_ContasCandidatas_SQL[] =
    "SELECT C.numero_conta \"Número\", C.nome \"Descrição\", B.codigo_banco \"Banco\", B.nome \"Nome Banco\",\n"
    "       A.numero_agencia \"Agência\", A.nome \"Nome Agência\", C.sequencial_conta_corrente \"Chave\"\n"
    "  FROM velmo_fin.conta_corrente C\n"
    "  JOIN velmo_fin.agencia A ON A.sequencial_agencia = C.sequencial_agencia\n"
    "  JOIN velmo_fin.banco B ON B.codigo_banco = A.codigo_banco\n"
    " WHERE B.codigo_banco = CAST(:banco AS numeric)\n"
    "   AND (C.codigo_empresa = CAST(:empresa_local AS numeric)\n"
    "        OR C.codigo_empresa IN (SELECT F.codigo_empresa FROM velmo_fis.filial F\n"
    "                                 WHERE F.codigo_empresa_filial = CAST(:empresa_local AS numeric)))\n"
    "   AND (CAST(:numero AS varchar) IS NULL OR C.numero_conta = CAST(:numero AS varchar))\n"
    "   AND (CAST(:chave AS numeric) = 0 OR C.sequencial_conta_corrente = CAST(:chave AS numeric))\n"
    " ORDER BY B.codigo_banco, C.numero_conta";

const char Q_ContaCorrenteDados_SQL[] =
    "SELECT C.numero_conta, A.codigo_banco, C.nome, B.nome AS nome_banco, A.numero_agencia, A.nome AS nome_agencia\n"
    "  FROM velmo_fin.conta_corrente C\n"
    "  JOIN velmo_fin.agencia A ON A.sequencial_agencia = C.sequencial_agencia\n"
    "  JOIN velmo_fin.banco B ON B.codigo_banco = A.codigo_banco\n"
    " WHERE C.sequencial_conta_corrente = CAST(:chave AS numeric)";

// A species-change line: its key, the open title and the new species, in one read.
const char Q_LinhaEspecie_SQL[] =
    "SELECT nextval('velmo_fin.sq_instrucao_titulo') AS chave, T.origem, T.codigo_banco AS banco_titulo, T.valor,\n"
    "       EC.id_especie_cobranca, EC.tipo, EC.codigo_banco AS banco_especie, EC.percentual_mora_diaria, EC.multa\n"
    "  FROM (SELECT 1) D\n"
    "  LEFT JOIN velmo_fin.v_titulo_receber T ON T.sequencial_titulo_receber = CAST(:titulo AS numeric) AND T.data_baixa IS NULL\n"
    "  LEFT JOIN velmo_fin.especie_cobranca EC ON EC.id_especie_cobranca = CAST(:especie AS numeric)";

const char Ins_InstrucaoTitulo_SQL[] =
    "INSERT INTO velmo_fin.instrucao_titulo (id_instrucao_titulo, codigo_instrucao, sequencial_titulo_receber, data, usuario,\n"
    "                                        complemento, observacao, seq_conta_corrente)\n"
    "VALUES (CAST(:sequencial_instrucao_receber AS numeric), CAST(:codigo_instrucao_cobranca AS numeric),\n"
    "        CAST(:sequencial_titulo_receber AS numeric), CAST(CAST(:data AS timestamp) AS date), CAST(velmo.uid() AS varchar),\n"
    "        CAST(:complemento AS varchar), CAST(:observacao AS varchar), CAST(:seq_conta_corrente AS numeric))";

// The plain lines of a confirmation in one statement, each keyed from the instructions' sequence
// in the order of the lines.
const char Ins_InstrucoesTitulo_SQL[] =
    "INSERT INTO velmo_fin.instrucao_titulo (id_instrucao_titulo, codigo_instrucao, sequencial_titulo_receber, data, usuario,\n"
    "                                        complemento, observacao, seq_conta_corrente)\n"
    "SELECT nextval('velmo_fin.sq_instrucao_titulo'), l.codigo, l.titulo, CAST(l.data AS date), CAST(velmo.uid() AS varchar),\n"
    "       l.complemento, l.observacao, l.conta\n"
    "  FROM unnest(CAST(:codigos AS numeric[]), CAST(:titulos AS numeric[]), CAST(:datas AS timestamp[]),\n"
    "              CAST(:complementos AS varchar[]), CAST(:observacoes AS varchar[]), CAST(:contas AS numeric[]))\n"
    "       WITH ORDINALITY AS l(codigo, titulo, data, complemento, observacao, conta, n)\n"
    " ORDER BY l.n\n"
    "RETURNING id_instrucao_titulo";

const char Upd_TituloMoraMulta_SQL[] =
    "UPDATE velmo_fin.titulo_receber SET multa = CAST(:multa AS numeric), mora_diaria = CAST(:mora_diaria AS numeric)\n"
    " WHERE sequencial_titulo_receber = CAST(:titulo AS numeric)";

const char Q_Parametros_Financeiro_SQL[] =
    "SELECT codigo_instrucao_parcial, codigo_instrucao_integral, instrucao_parcial_deposito, instrucao_integral_deposito,\n"
    "       classificacao_sem_envio, classificacao_com_envio, devolucao_outra_venda_c_envio, devolucao_outra_venda_s_envio\n"
    "  FROM velmo_fin.parametros WHERE codigo_empresa = CAST(:empresa AS numeric)";

const char Q_CobrancaEletronica_SQL[] =
    "SELECT cobranca_eletronica FROM velmo_fin.especie_cobranca WHERE id_especie_cobranca = CAST(:id AS numeric)";


// Every row of a confirmation linked to the return, in the order of the rows.
const char Q_RelacionaInstrucoes_SQL[] =
    "SELECT velmo_ven.pkg_devolucao_pedido__relaciona_instrucoes(CAST(:id_devolucao_pedido AS numeric), CAST(:chaves AS numeric[]))";

// A complement is an amount with a decimal comma and no thousands separator; any other text
// counts as nothing.
const char Q_VerificaInstrucao_SQL[] =
    "SELECT COALESCE(SUM(CASE WHEN replace(trim(I.complemento), ',', '.') ~ '^-?[0-9]+(\\.[0-9]+)?$'\n"
    "                         THEN CAST(replace(trim(I.complemento), ',', '.') AS numeric) ELSE 0 END), 0) AS VALOR\n"
    "  FROM velmo_fin.instrucao_titulo I\n"
    " WHERE I.codigo_instrucao = CAST(:codigo_instrucao_cobranca AS numeric)\n"
    "   AND I.sequencial_titulo_receber IN (SELECT R.sequencial_titulo_receber FROM velmo_fin.relacionamento_titulo_receber R\n"
    "                                        WHERE R.sequencial_pedido = CAST(:sequencial_pedido AS numeric))";

const char Del_InstrucoesDevolucao_SQL[] =
    "DELETE FROM velmo_fin.instrucao_titulo\n"
    " WHERE id_instrucao_titulo IN (SELECT id_instrucao_titulo FROM velmo_ven.devolucao_pedido_instrucao\n"
    "                                WHERE id_devolucao_pedido = CAST(:id_devolucao_pedido AS numeric))";

const char Q_ExclusaoConfirmados_SQL[] =
    "AND T.SEQUENCIAL_TITULO_RECEBER NOT IN(SELECT NUMERO FROM VELMO.CLAUSULA_IN WHERE CHAVE = 5)";

VELMO_SQL_CATALOG(InstrucaoTitulo, Q_Empresa_Instrucao_SQL);
VELMO_SQL_CATALOG(InstrucaoTitulo, Q_Titulo_Instrucao_SQL);
VELMO_SQL_CATALOG(InstrucaoTitulo, Q_Titulo_Vencimento_SQL);
VELMO_SQL_CATALOG(InstrucaoTitulo, Q_Titulo_Emissao_SQL);
VELMO_SQL_CATALOG(InstrucaoTitulo, Q_PastasFechadas_SQL);
VELMO_SQL_CATALOG(InstrucaoTitulo, Q_Parametro_Instrucao_SQL);
VELMO_SQL_CATALOG(InstrucaoTitulo, Q_InstrucaoCatalogo_SQL);
VELMO_SQL_CATALOG(InstrucaoTitulo, Q_TipoComplemento_SQL);
VELMO_SQL_CATALOG(InstrucaoTitulo, PesquisaInstrucaoTela_SQL);
VELMO_SQL_CATALOG(InstrucaoTitulo, PesquisaEspecieCobrancaInstrucao_SQL);
VELMO_SQL_CATALOG(InstrucaoTitulo, PesquisaEspecieTituloInstrucao_SQL);
VELMO_SQL_CATALOG(InstrucaoTitulo, Q_EspecieCobranca_SQL);
VELMO_SQL_CATALOG(InstrucaoTitulo, Q_EmpresaLocal_SQL);
VELMO_SQL_CATALOG(InstrucaoTitulo, PesquisaEmpresaLocal_SQL);
VELMO_SQL_CATALOG(InstrucaoTitulo, Q_ContasCandidatas_SQL);
VELMO_SQL_CATALOG(InstrucaoTitulo, Q_ContaCorrenteDados_SQL);
VELMO_SQL_CATALOG(InstrucaoTitulo, Q_LinhaEspecie_SQL);
VELMO_SQL_CATALOG(InstrucaoTitulo, Ins_InstrucaoTitulo_SQL);
VELMO_SQL_CATALOG(InstrucaoTitulo, Ins_InstrucoesTitulo_SQL);
VELMO_SQL_CATALOG(InstrucaoTitulo, Q_RelacionaInstrucoes_SQL);
VELMO_SQL_CATALOG(InstrucaoTitulo, Upd_TituloMoraMulta_SQL);
VELMO_SQL_CATALOG(InstrucaoTitulo, Q_Parametros_Financeiro_SQL);
VELMO_SQL_CATALOG(InstrucaoTitulo, Q_CobrancaEletronica_SQL);
VELMO_SQL_CATALOG(InstrucaoTitulo, Q_VerificaInstrucao_SQL);
VELMO_SQL_CATALOG(InstrucaoTitulo, Del_InstrucoesDevolucao_SQL);

}  // namespace receivables
